// $stop ends the run after its step; the next command runs and "." resumes.
InteractiveMode
begin : b
  integer i;
  for (i = 0; i < 3; i = i + 1) begin
    #5 $display("tick %0d at %0d", i, $time);
    if (i == 1) $stop;
  end
end
.
$display("resumed at %0d", $time);
.
