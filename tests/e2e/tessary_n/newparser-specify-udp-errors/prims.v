primitive nand2 (o, a, b);
  output o;
  input a, b;
  table
    0 ? : 1 ;
    1 1 : 0
  endtable
endprimitive
primitive flop (q, c, d);
  output q; reg q;
  input c, d;
  table
    (01) 0 : ? : 0 ;
    r 1 : ? 1 ;
  endtable
endprimitive
primitive good (o, i);
  output o;
  input i;
  table
    0 : 1 ;
    1 : 0 ;
  endtable
endprimitive
module after;
endmodule
primitive open_table (o, i);
  output o;
  input i;
  table
    0 : 1 ;
endprimitive
