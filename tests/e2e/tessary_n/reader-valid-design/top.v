`timescale 1ns/10ps
`define WIDTH 8
`celldefine
module top(clk, rst, d, q);
  input clk, rst;
  input [`WIDTH-1:0] d;
  output [`WIDTH-1:0] q;
  reg [`WIDTH-1:0] q;
  wire [`WIDTH-1:0] n = ~d;
  always @(posedge clk or negedge rst)
    if (!rst) q <= 0;
    else q <= #1 n;
  and #(1:2:3) g (w, clk, rst);
  plain u (clk, rst, w);
  specify
    (clk => q) = (1, 2);
    $setup(d, posedge clk, 2);
  endspecify
endmodule
`endcelldefine
