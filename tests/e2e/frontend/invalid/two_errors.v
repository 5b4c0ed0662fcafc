module two_errors;
  wire a
  wire b
  wire c;
endmodule
