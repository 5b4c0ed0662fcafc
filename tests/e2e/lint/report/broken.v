// An error anywhere leaves the report out.
module broken (a);
  input a;
  reg a;
endmodule
