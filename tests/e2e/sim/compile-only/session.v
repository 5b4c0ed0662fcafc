// With -c the commands are read but neither compiled nor run.
InteractiveMode
$display("compiled only");
#5 $display("not run");
.
