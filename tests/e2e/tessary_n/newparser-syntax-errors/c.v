module h;
  and (o, i1, i2);
endmodule
