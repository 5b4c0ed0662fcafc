module m;
`include missing.v
endmodule
