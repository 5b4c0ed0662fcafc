module nand_cell (x, y, z);
  input x, y;
  output z;
  nand (z, x, y);
endmodule
module inv_cell (i, o);
  input i;
