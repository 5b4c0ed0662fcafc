// Lines of eighty and eighty-one characters, and a protected region.
module long_lines;
  wire w80; //..................................................................
  wire w81; //...................................................................
`protected
  garbage `else `endif "unbalanced
`endprotected
endmodule
