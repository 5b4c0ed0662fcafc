module cell;
endmodule
