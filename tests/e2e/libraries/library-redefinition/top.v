module top;
  cell u1 ();
endmodule
