module m;
`include ""
endmodule
