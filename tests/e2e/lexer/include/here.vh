`define HERE 4
