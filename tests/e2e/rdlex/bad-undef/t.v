module m;
`undef 3
endmodule
