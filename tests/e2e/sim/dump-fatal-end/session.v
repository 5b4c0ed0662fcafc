// A fatal error ends the run: what $dumpall wrote is in the file all the
// same.
InteractiveMode
begin : f
  reg [2:0] q;
  $dumpfile("fatal.dump");
  $dumpvars;
  $dumpall;
end
$display("the next command");
`include "no_such_file.vh"
.
