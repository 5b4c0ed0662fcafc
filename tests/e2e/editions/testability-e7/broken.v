module broken (clk, d, q);
  input clk, d;
  output q;
  reg q;
  always @(posedge clk) q <= undefined_function(d);
endmodule
