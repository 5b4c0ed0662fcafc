// $strobe prints at the end of its step, without a newline; the single
// $monitor prints once at the end of a step in which an argument changed,
// and at the end of the step it was executed in; $monitoroff and $monitoron.
InteractiveMode
begin : top
  reg [7:0] a, b;
  a = 1; b = 0;
  #1 $strobe("strobe a=%0d", a);
  $strobeh(" strobeh a=", a);
  a = 2;
  $display("display a=%0d", a);
  a = 3;
  #1 $strobe("|");
  $strobe("queued again");
  $display;
  #1 $monitor("m1 a=%0d", a);
  $monitor("m2 at %0d a=%0d b=%0d", $time, a, b);
  #1 a = 4; a = 5; a = 6;
  #1 b = 1;
  #1 $display("no change at %0d", $time);
  #1 $monitoroff;
  a = 7;
  #1 a = 8;
  $display("off at %0d", $time);
  #1 $monitoron;
  $display("on at %0d, printing at the next change", $time);
  #1 a = 9;
  #1 a = 10; $monitoroff;
  #1 $monitorb("monitorb a=", a);
  #1 a = 11;
  #1 $monitor;
  #1 a = 12;
  #1 $display("the end at %0d", $time);
end
.
