// Non-blocking updates come after the events of their slot, #0 behind them;
// the second command runs before the queue does.
InteractiveMode
begin : o
  reg [3:0] r;
  r = 1;
  r <= 2;
  $strobe("strobe at the end of the step sees %0d%c", r, 10);
  $display("now %0d", r);
  #0 $display("after #0 %0d", r);
  r <= 3;
  r <= 4;
  #1 $display("two updates, the last wins: %0d", r);
end
$display("the second command runs before the queue");
.
