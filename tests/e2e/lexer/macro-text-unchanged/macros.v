// A macro whose text uses another as the size of a based number keeps its
// text: including its header again is silent, and after the undef of the
// size macro its use is an undefined macro.
`include "sizes.vh"
module m (y, z);
  output [2:0] y, z;
  assign y = `R;
`include "sizes.vh"
`undef AW
  assign z = `R;
endmodule
