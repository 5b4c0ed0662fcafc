// Supply nets as ports, and a cell with a reversed range.
module top (y, a, vdd, gnd);
  output y;
  input a;
  output vdd;
  input gnd;
  supply1 vdd;
  supply0 gnd;
  libcell l (y, , a);
  cell c (y, a);
endmodule
`celldefine
module cell (y, a);
  output y;
  input a;
  wire [0:1] x;
  assign y = a;
endmodule
`endcelldefine
