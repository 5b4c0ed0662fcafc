module with_include;
  wire a
  wire x;
`include "broken.vh"
  wire c
  wire d;
endmodule
