// Macros from the command line: W has a body, FLAG has none.
module defines (a, y);
  input [`W-1:0] a;
  output y;
`ifdef FLAG
  assign y = ^a;
`else
  this text is not read
`endif
`ifdef __ORVIK__
  wire predefined;
`endif
endmodule
