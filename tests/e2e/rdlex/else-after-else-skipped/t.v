`define YES
`ifdef YES
a
`else
b
`else
c
`endif
