module used (i, o);
  input i;
  output o;
  assign o = i;
endmodule

module unused (i, o);
  input i;
  output o;
  nosuchcell n (i, o);
  assign o = {0{i}};
endmodule
