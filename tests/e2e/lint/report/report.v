// A top module with vector ports, two instances of one module and a primitive.
module top (q, d, c, bus);
  output [3:0] q;
  input [3:0] d;
  input c;
  inout [7:0] bus;
  leaf l1 (q[0], d[0]);
  leaf l2 (q[1], d[1]);
  inv i1 (q[2], c);
endmodule
module leaf (y, a);
  output y;
  input a;
  assign y = a;
endmodule
primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
