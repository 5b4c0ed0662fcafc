module libcell (z);
  output z;
  assign z = 1'b1;
endmodule
