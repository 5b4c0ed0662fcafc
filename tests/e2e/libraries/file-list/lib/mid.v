module mid (c, o);
  input c;
  output o;
  leaf u1 (c, o);
  leaf u2 (c, );
endmodule
