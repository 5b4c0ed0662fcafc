// $traceon prints every value update of a variable that an event control
// watches, with the queue time, until $traceoff.
InteractiveMode
begin : b
  reg [3:0] r;
  $traceon;
  fork
    @(r) $display("r changed to %0d", r);
    #1 r = 7;
  join
  $traceoff;
  fork
    @(r) $display("r changed to %0d, no trace", r);
    #1 r = 1;
  join
end
.
