// Library units: one used, one not.
module libmod (y, a);
  output y;
  input a;
  assign y = a;
endmodule
module unusedlib;
endmodule
