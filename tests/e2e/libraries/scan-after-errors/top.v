module top;
  input stray;
  leaf u1 ();
endmodule
