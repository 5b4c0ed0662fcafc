// $eventtraceon prints a line for every event put on the queue and every
// event run, with the queue time, until $eventtraceoff.
InteractiveMode
begin : b
  reg r;
  $eventtraceon;
  #1 r = 1;
  r <= 0;
  #0 $eventtraceoff;
  #1 $display("r=%0d, no more trace", r);
end
.
