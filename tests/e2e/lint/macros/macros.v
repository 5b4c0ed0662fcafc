// Macros used and unused, in upper and lower case.
`define WIDTH 8
`define USED 1
`define lower 2
`define mixed_Case 3
module macros (o);
  output [`WIDTH-1:0] o;
  assign o = `lower;
endmodule
