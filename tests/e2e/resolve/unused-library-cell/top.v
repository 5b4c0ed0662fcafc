module top (a, y);
  input a;
  output y;
  used u (a, y);
endmodule
