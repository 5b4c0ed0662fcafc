// Every kind of record of the data-base dump.
`timescale 10ns/1ps
module db (q, d, clk, en);
  output [3:0] q;
  input [3:0] d;
  input clk, en;
  parameter W = 4;
  reg [3:0] q;
  reg [7:0] mem [0:3];
  integer n;
  time t;
  real r;
  event e;
  wire [1:0] w;
  supply0 gnd;
  sub s1 (w[0], en);
  and g (w[1], en, clk);
endmodule
`timescale 1ns/1ns
module sub (y, a);
  output y;
  input a;
  assign y = a;
endmodule
module none;
endmodule
