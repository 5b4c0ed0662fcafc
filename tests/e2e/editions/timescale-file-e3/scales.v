// Time units of every group, and a primitive, which has none.
`timescale 1ns/1ps
module a;
endmodule
`timescale 10ns/1ns
module b;
endmodule
`timescale 100ps/1ps
module c;
endmodule
`timescale 1s/1s
module d;
endmodule
primitive p (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
