module declarations (a);
  input a;
  wire (strong0, weak1) driven = a;
  wire #(1, 2, 3, 4) slow;
  reg r1, r2, r3;
  parameter Good = 4;
  parameter Bad = r1;
  defparam r2 = 1;
  defparam Good = r3;
endmodule
