// References: drivers from several blocks (whole variables, bits,
// flip-flops), mixed blocking styles, self-loops, selects of integers,
// modified loop indices, sensitivity reads and writes, short indices.
`timescale 1ns/1ns
module two_drivers(y, a, b);
  output y;
  input a, b;
  reg y;
  always @(a) y = a;
  always @(b) y = b;
endmodule

module bit_drivers(y, a, b);
  output [1:0] y;
  input a, b;
  reg [1:0] y;
  always @(a) y[0] = a;
  always @(b) y[1] = b;
endmodule

module flop_drivers(q, clk, d, e);
  output q;
  input clk, d, e;
  reg q;
  always @(posedge clk) q <= d;
  always @(posedge clk) q <= e;
endmodule

module mixed_styles(y, a);
  output y;
  input a;
  reg y;
  always @(a) begin y = 1; y <= a; end
endmodule

module self_loop(y, a);
  output [3:0] y;
  input a;
  reg [3:0] y, n;
  always @(a or n) n = n + a;
  always @(a) begin y = a; y = y + 1; end
endmodule

module integer_selects(y, a);
  output y;
  input a;
  reg y;
  integer k;
  always @(a or k) y = k[3] ^ k[1:0];
endmodule

module loop_index(y, a);
  output [3:0] y;
  input [3:0] a;
  reg [3:0] y;
  integer i;
  always @(a) for (i = 0; i < 4; i = i + 1) begin y[i] = a[i]; i = 5; end
endmodule

module sensitivity_reads(y, a, b);
  output y;
  input a, b;
  reg y, t;
  always @(a) y = b;
  always @(t or a) t = a;
endmodule

module short_index(y, idx);
  output [31:0] y;
  input [3:0] idx;
  reg [31:0] y;
  reg [31:0] m [0:31];
  always @(idx) y = m[idx];
endmodule
