module broken (a, y);
  input a;
  output y;
  assign y = a
endmodule

module after;
endmodule
