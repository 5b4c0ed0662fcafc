// $finish with an argument, whatever its value, also prints the memory the
// design takes.
InteractiveMode
$display("before");
#3 $finish(0);
.
