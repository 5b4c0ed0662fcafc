`timescale 1ns / 1ps
module top (a, b, y);
  input a, b;
  output y;
  wire n;
  nand_cell u1 (.x(a), .y(b), .z(n));
  inv_cell u2 (n, y);
endmodule
