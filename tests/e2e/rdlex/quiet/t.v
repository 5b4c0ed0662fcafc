`include "i.v"
wire w;
