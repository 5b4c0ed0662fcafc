// After a base the digits take no exponent: the e is a hex digit, the sign an operator.
module m;
  assign y = 8'h9e-x + 'h 1e+2 - 8'H9E;
  assign r = 2e-3 + 9e;
endmodule
