`define WIDTH 8
module top;
endmodule
