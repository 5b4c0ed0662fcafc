module top (clk, q);
  input clk;
  output q;
  mid u_mid (clk, q);
endmodule
