// Unimplemented tasks report 51 and unimplemented functions 57 each time
// they run, not when they are read; $system runs nothing. The run goes on
// and ends with the error status.
InteractiveMode
begin : b
  integer i, k;
  for (i = 0; i < 2; i = i + 1) begin
    $save("state");
    k = $countdrivers(i);
  end
  $system("echo should not run");
  $display("still running, k=%0d", k);
end
.
