// A clock of two million cycles and a counter on its rising edges.
InteractiveMode
begin : clock
  reg clk;
  integer n, count;
  clk = 0;
  count = 0;
  fork
    begin
      for (n = 0; n < 4000000; n = n + 1)
        #1 clk = ~clk;
      $display("count=%0d", count);
    end
    forever @(posedge clk) count = count + 1;
  join
end
.
