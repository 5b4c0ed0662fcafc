module m;
  `\ x
endmodule
