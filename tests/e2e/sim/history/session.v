// $history numbers the commands from 1: "*" marks a command that has not
// finished (its delay is still ahead, or it is the $history running), a
// blank one that has; after the step past the delay the mark is gone.
InteractiveMode
$display("first");
#5 $display("after the delay");
begin : b
  reg r;
  r = 1;
end
$history;
;
$history;
.
