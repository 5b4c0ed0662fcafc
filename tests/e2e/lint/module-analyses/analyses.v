`timescale 1ns/1ns
// Never set, never used, observability and combinational loops, one case a
// module.
module unset_output(i, o);  input i; output o;  wire n;  assign n = i;  endmodule  // 241 at o
module unset_inout(io, o);  inout io; output o;  assign o = io;  endmodule  // 495
module unused_input(i, j, o);  input i, j; output o;  assign o = i;  endmodule  // 240 at j
module set_not_used(i, o);  input i; output o;  wire spare;  assign spare = i;  assign o = i;  endmodule  // 528
module unset_wire(o);  output o;  wire w;  assign o = w;  endmodule  // 123
module part_used(v, o);  input [3:0] v; output o;  assign o = v[0];  endmodule  // 498
module part_set(i, o);  input i; output [3:0] o;  assign o[0] = i;  endmodule  // 497
module unused_parameter(o);  output o;  parameter P = 1;  assign o = 1'b0;  endmodule  // 175
module loop(i, o);  input i; output o;  wire a, b;
  assign a = b & i;
  assign b = a;  // 408 with +comb_loops
  assign o = a;
endmodule
module vector_loop(i, o);  input [3:0] i; output [3:0] o;  wire [3:0] a, b;
  assign a = b & i;
  assign b = a;  // 506 with +comb_loops
  assign o = a;
endmodule
module unobservable(i, o);  input i; output o;  wire hidden;  assign hidden = i;  assign o = i;  endmodule  // 461
module two_clocks(c1, c2, d, q2);  input c1, c2, d; output q2;  reg q1, q2;
  always @(posedge c1) q1 <= d;
  always @(posedge c2) q2 <= q1;  // 409 at q1 with +comb_loops
endmodule
module flop_loop(clk, d, q);  input clk, d; output q;  reg q; wire n;
  always @(posedge clk) q <= n;
  assign n = q ^ d;  // through the flip-flop: no loop
endmodule
