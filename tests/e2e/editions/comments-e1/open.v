/* unterminated
module u;
endmodule
