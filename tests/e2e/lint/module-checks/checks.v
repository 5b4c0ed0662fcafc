// One module with every module-level finding; a child takes the defparam.
`timescale 1ns/1ps
module checks(o, io, i, , .renamed(p), {c1, c2});
  output o;
  inout io;
  input i;
  output p;
  input c1, c2;
  wire [7:0] down;
  wire [0:7] up;
  wire [7:1] off;
  wire [-2:0] neg;
  trireg tr;
  tri1 t1;
  tri0 t0;
  triand ta;
  trior tb;
  wand wa;
  time stamp;
  event ev;
  real r;
  reg [3:0] mem [0:-1];
  integer ints [0:3];
  time times [0:1];
  real reals [0:1];
  integer plain;
  assign o = i; assign p = i;
  child u (o, i); and g1 (o, i, c1);
  or g2 (p, i, c2);
  initial r = 0;
  defparam u.W = 2;
  function real half;
    input x;
    half = x;
  endfunction
endmodule

module child(y, a);
  parameter W = 1;
  output y;
  input a;
endmodule
