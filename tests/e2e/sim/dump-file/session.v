// $dumpfile names the dump file and $dumpall writes the declarations of the
// dumped variables into it. $dumpvars twice at the first dump time and the
// end of every step in which a dumped variable changed list each variable
// once; $dumpon twice and $dumpoff twice are harmless; a later $dumpvars and
// a second $dumpfile are only reported.
InteractiveMode
begin : top
  reg [3:0] r;
  reg [7:0] mem [0:3];
  integer i;
  time t;
  real x;
  event e;
  parameter p = 2;
  $dumpfile("waves.dump");
  $dumpvars;
  $dumpvars(1, r);
  $dumpon;
  $dumpon;
  r = 1;
  #5 r = 2;
  i = 3;
  -> e;
  $dumpoff;
  $dumpoff;
  r = 3;
  $dumpvars;
  $dumpfile("other.dump");
  $dumpflush;
  $dumpall;
end
.
