module none_first;
endmodule
