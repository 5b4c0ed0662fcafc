module cell_c (i, o);
  input i;
  output o;
  assign o = i;
endmodule
