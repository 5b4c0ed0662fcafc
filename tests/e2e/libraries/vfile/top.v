module top (a, y);
  input a;
  output y;
  cell_a u1 (a, y);
endmodule
