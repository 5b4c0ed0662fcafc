`define LOOP_A x + `LOOP_B
`define LOOP_B `LOOP_A
module m (x, y);
  input x;
  output y;
  assign y = `LOOP_A;
endmodule
