module ok1 (clk, d, q);
  input clk, d;
  output q;
  reg q;
  always @(posedge clk) q <= d ? 1'b1 : {1'b0};
endmodule
module cond (a, b);
  input a;
  output b;
  reg b;
  always @(a) b = a ? 1 0;
endmodule
module loop;
  integer i;
  initial for (i = 0 i < 4; i = i + 1) $display(i);
endmodule
module open_case (s);
  input s;
  reg r;
  always @(s) begin
    case (s)
      0: r = 0;
  end
endmodule
module brace;
  wire [3:0] w;
  assign w = {2{1'b0}, 2'b11};
endmodule
module ok2;
  reg [7:0] m;
  initial begin : blk
    integer k;
    for (k = 0; k < 8; k = k + 1) m[k] = (k % 2) == 0;
    #(1:2:3) $finish;
  end
endmodule
module tail;
  initial begin
    $display("unclosed", a
  end
