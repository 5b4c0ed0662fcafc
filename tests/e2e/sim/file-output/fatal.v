// A fatal end of the run still leaves what was written in the open files.
InteractiveMode
begin : top
  integer f;
  f = $fopen("fatal.txt");
  $fdisplay(f, "written before the fatal end");
  $fwrite(f, "and this without a newline");
end
$display("the next command");
`include "missing-file.v"
.
