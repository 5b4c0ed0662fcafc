module m;
  x = `1 + y;
endmodule
