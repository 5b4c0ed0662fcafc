module a(x, y);
  input x;
  output y;
  assign #(1:2:3) y = x;
  specify
    (x => y) = ;
  endspecify
endmodule
