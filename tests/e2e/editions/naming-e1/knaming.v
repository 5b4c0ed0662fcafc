module adder_with_long (a, b, sum);
  input a, b;
  output sum;
  wire count_12;
  wire count_1a;
  wire abcdefghijklm;
  wire abcdefghijkl;
  wire Mixed;
  wire _lead;
  parameter Width = 1;
  assign sum = a ^ b;
endmodule

module adder (x, y);
  input x;
  output y;
  assign y = x;
endmodule

module top (i, o1, o2, o3, o4);
  input i;
  output o1, o2, o3, o4;
  adder u1 (i, o1);
  adder adder (i, o2);
  adder adder_ (i, o3);
  adder adder_3 (i, o4);
  adder_with_long a_very_long_name (i, i, );
  inv inv_1 (o5, i);
  Upper_mod um (o6);
endmodule

`celldefine
module CELLA (z);
  output z;
endmodule
module cellb (z);
  output z;
endmodule
`endcelldefine

module Upper_mod (z);
  output z;
  assign z = 1'b0;
endmodule

primitive inv (q, a);
  output q;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
