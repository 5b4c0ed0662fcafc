  wire c
  wire d;
endmodule
