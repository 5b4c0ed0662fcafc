module m;
  wire a; // synopsys translate_off
  wire b = c / d; /* junk */ reg e;
  /* synopsys translate_on */ wire f;
endmodule
