// Clocks and resets in the summary, ports without a name, an expression
// port, unnamed instances and a word range written high to low.
module top (q, d, clk, rst, , {lo, hi});
  output q;
  input d, clk, rst, lo, hi;
  reg q;
  reg [7:0] mem [3:0];
  always @(posedge clk or posedge rst)
    if (rst) q <= 0; else q <= d;
  leaf (w1, d);
  and (w2, d, clk);
endmodule
module leaf (y, a);
  output y;
  input a;
  assign y = a;
endmodule
module user (z);
  output z;
  libcell c (z);
endmodule
