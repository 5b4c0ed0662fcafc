module top; // this comment makes the line longer than the eighty characters allowed
endmodule
