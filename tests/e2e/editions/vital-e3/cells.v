`timescale 1ns/1ps
module m (y, a, b);
  output y;
  input a, b;
  and (y, a, b);
  specify
    (a => y) = 3;
  endspecify
endmodule

module dff (q, d, clk, , bus);
  output q;
  input d, clk;
  inout [3:0] bus;
  reg r;
  always @(posedge clk) r <= d;
  buf (q, r);
  specify
    specparam tpd = 5;
    (clk => q) = tpd;
    $setup(d, posedge clk, 2);
  endspecify
endmodule

module noports;
  wire w;
endmodule

module expr_port ({lo, hi});
  input lo, hi;
endmodule
