module m;
`define "x" 1
endmodule
