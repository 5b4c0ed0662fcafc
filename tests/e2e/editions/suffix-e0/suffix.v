module suffix (clock, clk_c, reset, rst_r, nclk, nclk_z, en, d, bus, bus_t, t_bus, q1, q2, q3, q4);
  input clock, clk_c, reset, rst_r, nclk, nclk_z, en, d;
  output bus, bus_t, t_bus, q1, q2, q3, q4;
  reg q1, q2, q3, q4;
  assign bus = en ? d : 1'bz;
  assign bus_t = en ? d : 1'bz;
  assign t_bus = en ? d : 1'bz;
  always @(posedge clock or posedge reset)
    if (reset) q1 <= 0; else q1 <= d;
  always @(posedge clk_c or posedge rst_r)
    if (rst_r) q2 <= 0; else q2 <= d;
  always @(negedge nclk) q3 <= d;
  always @(negedge nclk_z) q4 <= d;
endmodule
