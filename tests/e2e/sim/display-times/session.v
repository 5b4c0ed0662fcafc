// $display at several times of one command, run to the end with ".".
InteractiveMode
begin : top
  reg [7:0] a;
  integer i;
  a = 8'h5;
  $display("start a=%d %h %b", a, a, a);
  #10 $display("at %0t a=%0d", $time, a);
  a <= 3;
  $display("before nba a=%0d", a);
  #0 $display("after #0 a=%0d", a);
end
.
