// Includes found as written and along +incdir+, and malformed ones.
`include "here.vh"
`include "deep.vh"
`include here.vh
`include "unclosed.vh
`include
`include "nowhere.vh"
module include_top;
  wire [`HERE-1:0] a;
  wire [`DEEP-1:0] b;
endmodule
