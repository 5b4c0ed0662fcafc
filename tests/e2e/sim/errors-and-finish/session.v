// A command with errors of its own is not run, later ones are; $finish ends
// the run, with status 9 after the errors.
InteractiveMode
begin : b
  reg r;
  $scope(r);
end
undefined_task;
$display("a later command still runs");
#5 $finish;
#7 $display("not reached");
.
