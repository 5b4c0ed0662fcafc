// ^| is read as one token but is no operator.
module m(x, a);
  output x;
  input [1:0] a;
  assign x = ^| a;
endmodule
module n;
endmodule
