module top (clk, clk2, rst, d, en, sel, bus, q, q2, q3, count, sh, lq, clkout, unused_in, mq);
  input clk, clk2, rst, d, en, sel, unused_in;
  output bus, q, q2, q3, lq, mq;
  output clkout;
  output [3:0] count;
  output [3:0] sh;
  reg q, q2, q3, lq, div, mq, lt;
  reg [3:0] count;
  reg [3:0] sh;
  wire gclk, dout, tied;
  assign gclk = clk2 & en;
  assign tied = 1'b0;
  assign bus = sel ? d : 1'bz;
  assign clkout = clkout;
  always @(posedge clk) q <= d;
  always @(negedge clk) q2 <= q;
  always @(posedge gclk) count <= count + 1;
  always @(posedge clk) sh <= sh << 1;
  always @(posedge clk) div <= en ^ div;
  always @(posedge div) q3 <= d;
  always @(posedge tied) mq <= dout;
  always @(posedge clkout) lq <= d;
  always @(en or d) if (en) lt = d;
  ram mem (.we(q), .oe(en), .dout(dout));
endmodule

module ram (we, oe, dout);
  input we, oe;
  output dout;
  reg dout;
  always @(we or oe) dout = we & oe;
endmodule
