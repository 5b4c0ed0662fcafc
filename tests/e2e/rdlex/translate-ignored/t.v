module m;
  wire a; // synopsys translate_off
  wire b = c / d;
  /* synopsys translate_on */ wire f;
endmodule
