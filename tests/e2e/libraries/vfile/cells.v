module cell_a (i, o);
  input i;
  output o;
  cell_c u1 (i, o);
endmodule
module cell_b (i, o);
  input i;
  output o;
endmodule
