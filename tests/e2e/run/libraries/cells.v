module cell_a;
endmodule
module cell_b;
endmodule
