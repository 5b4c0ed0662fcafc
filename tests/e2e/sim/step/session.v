// ";" runs one time step at a time; on an empty queue it does nothing.
InteractiveMode
#1 $display("one at %0d", $time);
#2 $display("two at %0d", $time);
#3 $display("three at %0d", $time);
;
$display("after the first step");
;
;
$display("after three steps");
;
.
