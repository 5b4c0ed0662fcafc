`ifdef NO
a
`else
b
`else
c
`endif
