// A module that instantiates itself, a primitive, a library module and a
// second top-level module.
module top (y, a);
  output y;
  input a;
  loop u1 ();
  inv i1 (y, a);
  libmod m (y, a);
endmodule
module loop;
  loop again ();
  leaf l ();
endmodule
module leaf;
endmodule
primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module other;
endmodule
