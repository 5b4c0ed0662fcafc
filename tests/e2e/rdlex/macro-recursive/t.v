module m;
`define SELF `SELF
  `SELF
endmodule
