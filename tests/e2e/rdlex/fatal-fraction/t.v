module m;
  x = 1. ;
endmodule
