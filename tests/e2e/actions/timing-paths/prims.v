primitive and_or (o, a, b, c);
  output o;
  input a, b, c;
  table
    1 1 ? : 1;
    ? ? 1 : 1;
    0 ? 0 : 0;
    ? 0 0 : 0;
  endtable
endprimitive

primitive flop (q, clk, d);
  output q;
  reg q;
  input clk, d;
  initial q = 1'b0;
  table
    (01) 0 : ? : 0;
    (01) 1 : ? : 1;
    (0?) 1 : 1 : 1;
    (?0) ? : ? : -;
    (x1) 0 : 0 : 0;
    ? (??) : ? : -;
    * b : ? : -;
  endtable
endprimitive
