// The statements of clock.session.v in an initial block.
module clock;
  reg clk;
  integer n, count;
  initial begin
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
endmodule
