module b(
  p);
  input p;
endmodule