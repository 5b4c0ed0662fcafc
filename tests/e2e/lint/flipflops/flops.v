// Clocked always blocks: clocks, asynchronous and synchronous resets, their
// polarity, and the flip-flop style messages.
`timescale 1ns/1ns
module async_low(q, clk, rst_n, d);
  output q;
  input clk, rst_n, d;
  reg q;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 0;
    else q <= d;
endmodule

module wrong_edge(q, clk, rst_n, d);
  output q;
  input clk, rst_n, d;
  reg q;
  always @(posedge clk or posedge rst_n)
    if (!rst_n) q <= 0;
    else q <= d;
endmodule

module plain(q, clk, d);
  output q;
  input clk, d;
  reg q;
  always @(posedge clk) q <= d;
endmodule

module sync_high(q, clk, rst, d);
  output q;
  input clk, rst, d;
  reg q;
  always @(posedge clk)
    if (rst) q <= 0;
    else q <= d;
endmodule

module set_reset(q, clk, rst, set, d);
  output q;
  input clk, rst, set, d;
  reg q;
  always @(posedge clk or posedge rst or posedge set)
    if (rst) q <= 0;
    else if (set) q <= 1;
    else q <= d;
endmodule

module sync_set_reset(q, clk, rst, set, d);
  output q;
  input clk, rst, set, d;
  reg q;
  always @(posedge clk)
    if (rst) q <= 0;
    else if (set) q <= 1;
    else q <= d;
endmodule

module two_clocks(q, r, a, b, d);
  output q, r;
  input a, b, d;
  reg q, r;
  always @(posedge a or posedge b) q <= d;
  always @(negedge b) r <= d;
endmodule

module two_resets(q, r, clk, rst, rst2, d);
  output q, r;
  input clk, rst, rst2, d;
  reg q, r;
  always @(posedge clk or posedge rst)
    if (rst) q <= 0;
    else q <= d;
  always @(posedge clk or posedge rst2)
    if (rst2) r <= 0;
    else r <= d;
endmodule

module display_only(clk, a);
  input clk, a;
  always @(posedge clk) $display(a);
endmodule

module enabled(q, clk, en, d);
  output q;
  input clk, en, d;
  reg q;
  always @(posedge clk)
    if (en) q <= d;
endmodule

// The constant's value decides the polarity, not its digit text: 'hF, 'b0_1
// and 'bx are not zero, so the first three resets are active high.
module constants(q, r, s, t, clk, rst, d);
  output q, r, s, t;
  input clk, rst, d;
  reg q, r, s, t;
  always @(posedge clk or posedge rst)
    if (rst == 'hF) q <= 0;
    else q <= d;
  always @(posedge clk or posedge rst)
    if (rst == 'b0_1) r <= 0;
    else r <= d;
  always @(posedge clk or posedge rst)
    if (rst == 1'bx) s <= 0;
    else s <= d;
  always @(posedge clk or negedge rst)
    if (rst != 1'b0) t <= 0;
    else t <= d;
endmodule

module reset_only(q, rst);
  output q;
  input rst;
  reg q;
  always @(posedge rst)
    if (rst) q <= 0;
    else q <= 1;
endmodule
