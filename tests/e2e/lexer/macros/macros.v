// Definitions, redefinitions, undefined uses and malformed names.
`define WIDTH 8
`define WIDTH 8
`define WIDTH 16
`define
`define 9bad 1
module macros (a, y);
  input [`WIDTH-1:0] a;
  output y;
  assign y = `MISSING;
`undef NEVER_DEFINED
`undef WIDTH
endmodule
