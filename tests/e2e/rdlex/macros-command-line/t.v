`define CMD 9
`CMD
