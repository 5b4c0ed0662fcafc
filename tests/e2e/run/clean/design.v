// A small clean design.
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
