// Three levels: the warnings of each child come before its connections,
// at the lines of its definition.
module top(clk, d, q);
  input clk;
  input [7:0] d;
  output [3:0] q;
  wire [3:0] n;
  wire [15:0] wide;
  mid #(4) m1 (.clk(clk), .in(d), .out(n));
  mid #8 m2 (clk, wide, q);
  assign q = n;
endmodule
