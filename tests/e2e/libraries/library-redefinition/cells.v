module cell;
endmodule
module top;
endmodule
