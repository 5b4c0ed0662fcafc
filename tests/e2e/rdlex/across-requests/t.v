`ifdef __LUMBRA__
`define FIRST 1
a
