// The trailing comment of a macro's text is no part of the digits or the
// size it stands for.
`define W 4 // width
`define S 8 /* size */
module m (y, z, v);
  output [3:0] y, v;
  output [7:0] z;
  assign y = 4'h`W;
  assign z = `S'hFF;
  assign v = `W;
endmodule
