`resetall
module none_after_scaled;
endmodule
