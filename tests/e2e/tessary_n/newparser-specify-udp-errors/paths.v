module cell (a, b, clk, d, q, y);
  input a, b, clk, d;
  output q, y;
  specify
    specparam tpd = 1:2:3;
    (a => y) = (1, 2, 3, 4);
  endspecify
endmodule
module checks (clk, d);
  input clk, d;
  specify
    $setup(d, posedge clk 2);
  endspecify
endmodule
module conditions (a, en, y);
  input a, en;
  output y;
  specify
    if (en) (a => y) 1;
    (posedge a => (y : en)) = 1;
  endspecify
endmodule
module fine (a, y);
  input a;
  output y;
  specify
    (a[1:0] *> y) = (1, 2);
  endspecify
endmodule
