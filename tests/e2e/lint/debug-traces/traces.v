// The file-name comparison and the instance and port dumps of +debug+.
module traces (y, z, a);
  output y, z;
  input a;
  inner u1 (y, a);
  inner u2 (z, a);
endmodule
module inner (o, i);
  output o;
  input i;
  assign o = i;
endmodule
