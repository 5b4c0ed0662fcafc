module leaf (a, y);
  input a;
  output y;
  buf (y, a);
endmodule
