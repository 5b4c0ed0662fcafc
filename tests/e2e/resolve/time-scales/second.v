`timescale 1ns/1ps
module scaled_after_none;
endmodule
primitive buffer (o, i);
  output o;
  input i;
  table
    0 : 0;
    1 : 1;
  endtable
endprimitive
