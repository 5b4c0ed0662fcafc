`define DEEP 2
