module else_after_assignment (a, y);
  input a;
  output y;
  reg y;
  always @(a)
    if (a) y = 1 else y = 0;
endmodule
