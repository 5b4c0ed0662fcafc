module m; endmodule
