module present (p);
  input p;
  also_missing u1 (p);
endmodule
