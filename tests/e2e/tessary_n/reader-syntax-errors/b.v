module c(p, q);
  input p;
  output q;
  assign q = p +;
endmodule
