module inside; endmodule
