module m;
  x = 2e+q;
endmodule
