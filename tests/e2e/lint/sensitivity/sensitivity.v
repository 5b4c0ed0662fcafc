// Sensitivity lists of combinational blocks: complete, missing a read
// variable, listing one that is not read, listing part of a vector, and
// event lists that mix edges with levels.
`timescale 1ns/1ns
module complete(y, a, b);
  output y;
  input a, b;
  reg y;
  always @(a or b) y = a & b;
endmodule

module missing(y, a, b, c);
  output y;
  input a, b, c;
  reg y;
  always @(a or b) y = a & b & c;
endmodule

module extra(y, a, b, c);
  output y;
  input a, b, c;
  reg y;
  always @(a or b or c) y = a & b;
endmodule

module partly(y, v, s);
  output y;
  input [3:0] v;
  input s;
  reg y;
  always @(v[1] or s) y = s & v[1] & v[2];
  always @(v or s) y = s & v[0];
endmodule

module mixed(q, y, clk, a, b);
  output q, y;
  input clk, a, b;
  reg q, y;
  always @(posedge clk or a) q <= b;
  always @(a or negedge clk) y = b;
  always @(a | b) y = a;
  always @(a && b) y = b;
endmodule

module edges(q, clk, bus, d);
  output q;
  input clk, d;
  input [7:0] bus;
  reg q;
  always @(posedge bus) q <= d;
  always @(posedge bus[0]) q <= d;
endmodule

// A long list, as generated code writes them: the same checks as above
// with more than sixteen entries (missing reads, a vector listed in part,
// a listed variable assigned, a missing read met twice).
module long_list(y, z, v, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, m);
  output y, z;
  input [3:0] v;
  input a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, m;
  reg y, z;
  always @(a0 or a1 or a2 or a3 or a4 or a5 or a6 or a7 or a8 or a9 or a10 or a11 or a12 or a13
           or v[1] or v[3:2] or z) begin
    y = a0 ^ a1 ^ a2 ^ a3 ^ a4 ^ a5 ^ a6 ^ a7 ^ a8 ^ a9 ^ a10 ^ a11 ^ a12 ^ a13 ^ a14;
    z = v[1] & v[2] & v[0] & m & m & a15;
  end
endmodule
