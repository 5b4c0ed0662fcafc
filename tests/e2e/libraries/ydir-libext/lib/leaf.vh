module leaf_extra;
endmodule
