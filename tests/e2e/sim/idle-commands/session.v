// ",", ":", a number and "-" with a number are accepted and do nothing.
InteractiveMode
#2 $display("at %0d", $time);
,
:
1
- 1
$display("the queue has not run");
.
