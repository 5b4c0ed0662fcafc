`timescale 1ns/1ns
// Instances checked port by port, one case a module.
module child(a, b, y);
  input a;
  input [3:0] b;
  output y;
  assign y = a & b[0];
endmodule

// A flip-flop with an asynchronous and one with a synchronous reset.
module async_flop(clk, rst, d, q);
  input clk, rst, d;
  output q;
  reg q;
  always @(posedge clk or posedge rst) if (rst) q <= 1'b0; else q <= d;
endmodule

module sync_flop(clk, rst, d, q);
  input clk, rst, d;
  output q;
  reg q;
  always @(posedge clk) if (rst) q <= 1'b0; else q <= d;
endmodule

primitive inv(o, i);
  output o;
  input i;
  table 0 : 1; 1 : 0; endtable
endprimitive

`celldefine
module cell_and(a, b, y);
  input a, b;
  output y;
  and g(y, a, b);
endmodule
`endcelldefine

module by_position(x, v, y);  input x; input [3:0] v; output y;  child u1(x, v, y);  endmodule  // 416
module too_few(x, y);  input x; output y;  child u1(.a(x), .y(y));  endmodule  // 210, 287 at b
module null_port(v, y);  input [3:0] v; output y;  child u1(.a(), .b(v), .y(y));  endmodule  // 630
module too_wide(x, w, y);  input x; input [7:0] w; output y;  child u1(.a(x), .b(w), .y(y));  endmodule  // 110
module same_name(x, v, y);  input x; input [3:0] v; output y;  child child(.a(x), .b(v), .y(y));  endmodule  // 621
module clock_expr(c1, c2, r, d, q);  input c1, c2, r, d; output q;  async_flop u1(.clk(c1 & c2), .rst(r), .d(d), .q(q));  endmodule  // 500
module reset_expr(c, r1, r2, d, q);  input c, r1, r2, d; output q;  sync_flop u1(.clk(c), .rst(r1 | r2), .d(d), .q(q));  endmodule  // 501
module integer_port(v, y);  input [3:0] v; output y;  integer k;  child u1(.a(k), .b(v), .y(y));  endmodule  // 504, 110
module number_port(v, y);  input [3:0] v; output y;  child u1(.a(1), .b(v), .y(y));  endmodule  // 504
module expression_port(x, z, v, y);  input x, z; input [3:0] v; output y;  child u1(.a(x & z), .b(v), .y(y));  endmodule  // 407, 492, 522
module primitive_user(x, y);  input x; output y;  inv i1(y, x);  endmodule  // 436
module primitive_short(y);  output y;  inv i1(y);  endmodule  // 210
module behaviour_first(a, b, x, v, y, s);  input a, b, x; input [3:0] v; output y, s;
  assign s = a + b;
  child u1(.a(x), .b(v), .y(y));  // 406, 492
endmodule
module cell_user(a, b, y);  input a, b; output y;  cell_and c1(.a(a), .b(b), .y(y));  endmodule  // 85 without +cell+cell_and
module overridden(x, y);  input x; output y;  wide #(4) u1(.in({x, x, x, x, x}), .out(y));  endmodule  // no 110: the ports take the instance's width
module wide(in, out);  parameter N = 1;  input [N:0] in;  output out;  assign out = ^in;  endmodule
