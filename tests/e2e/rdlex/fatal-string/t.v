module m;
  x = "open
endmodule
