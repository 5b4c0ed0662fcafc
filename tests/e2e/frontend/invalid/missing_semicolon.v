module missing_semicolon;
  wire a
  wire b;
endmodule
