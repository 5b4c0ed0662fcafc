module last;
endmodule // last