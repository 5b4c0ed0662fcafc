// A library module with an empty port entry.
module libcell (y, , a);
  output y;
  input a;
  assign y = a;
endmodule
