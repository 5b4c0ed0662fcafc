module top;
  wire w;
  missing u1 (w);
  present u2 (w);
endmodule
