`define BUS_MSB 7
  wire [`BUS_MSB:0] bus;
