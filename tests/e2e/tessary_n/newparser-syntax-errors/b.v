module f (.q(r), s);
  output r;
  input s;
  assign r = s;
endmodule
module g;
  wire v;
