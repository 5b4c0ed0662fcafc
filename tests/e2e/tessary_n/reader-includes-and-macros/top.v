module top;
`include "bus.vh"
`ifdef FAST
  wire fast = 1'b1;
`else
  wire slow = 1'b0;
`endif
  wire [`WIDTH:0] w;
`define BUS_MSB 3
`undef NEVER
  wire e
endmodule
