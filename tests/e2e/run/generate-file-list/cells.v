module cells;
endmodule
