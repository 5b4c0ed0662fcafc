primitive bad_table_symbol (q, a);
  output q;
  input a;
  table
    0 : 2;
  endtable
endprimitive
