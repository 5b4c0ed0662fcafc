module unused_cell;
endmodule
