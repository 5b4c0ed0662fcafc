  output o;
  not (o, i);
endmodule
module unused_helper;
endmodule
