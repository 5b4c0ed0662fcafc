// A reset that crosses an instance port: the child resets its flip-flop
// asynchronously, the parent uses the same signal as a synchronous reset.
`timescale 1ns/1ns
module parent(q, p, clk, rst, d);
  output q, p;
  input clk, rst, d;
  reg q;
  child u (.q(p), .clk(clk), .rst(rst), .d(d));
  always @(posedge clk)
    if (rst) q <= 0;
    else q <= d;
endmodule

module child(q, clk, rst, d);
  output q;
  input clk, rst, d;
  reg q;
  always @(posedge clk or posedge rst)
    if (rst) q <= 0;
    else q <= d;
endmodule
