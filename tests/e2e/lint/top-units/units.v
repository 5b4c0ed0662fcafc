// Three modules and a primitive that nothing instantiates, no timescale.
module first;
endmodule
module second;
endmodule
primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module third;
endmodule
