module mid(clk, in, out);
  parameter W = 2;
  input clk;
  input [W-1:0] in;
  output [3:0] out;
  reg [W-1:0] held;
  always @(posedge clk) held <= in;
  leaf l1 (held, out);
endmodule

module leaf(a, y);
  input [5:0] a;
  output [3:0] y;
  reg [1:0] r;
  assign y = a;
  always @(a) r = a + 1;
  task show;
    input [2:0] v;
    $display(v);
  endtask
  initial show(a);
endmodule
