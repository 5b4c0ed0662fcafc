module a;
  real r [0:3];
  specparam p = (1, 2);
endmodule
