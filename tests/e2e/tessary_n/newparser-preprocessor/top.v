`define W 3
`include "defs.v"
module top;
  wire [`W:0] a = `UNSET;
endmodule
