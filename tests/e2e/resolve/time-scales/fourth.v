`timescale 1ns/1ps
module scaled_again;
endmodule
