// No timescale at all.
module none;
endmodule
