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
