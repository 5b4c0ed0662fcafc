module cones (clk, en, d, q);
  input clk, en, d;
  output q;
  reg q, div;
  always @(posedge clk) div <= en ^ div;
  always @(posedge div) q <= d;
endmodule
