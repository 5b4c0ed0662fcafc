// A small design to try the checker on.
module counter (clk, reset, enable, count);
  input clk, reset, enable;
  output [3:0] count;
  reg [3:0] count;

  always @(posedge clk or posedge reset)
    if (reset)
      count <= 4'b0;
    else if (enable)
      count <= count + 1;
endmodule

module top (clk, reset, q);
  input clk, reset;
  output [3:0] q;
  wire en;

  assign en = 1'b1;
  counter u0 (.clk(clk), .reset(reset), .enable(en), .count(q));
endmodule
