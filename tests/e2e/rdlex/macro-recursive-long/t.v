module m;
`define GROW `GROW x
  `GROW
endmodule
