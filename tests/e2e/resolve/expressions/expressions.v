module expressions (a, b);
  input a;
  input [3:0] b;
  event ev;
  reg [7:0] r;
  wire [7:0] w;
  wire [7:0] cat;
  assign cat = {1, a};
  assign w = {0{a}};
  assign w = ev + 1;
  assign r = a;
  always @(a) begin
    r = 8'h_ff;
    r = 0'h1;
    r = {a{1'b1}};
    r = ev or a;
    r = posedge a;
    w = 1;
  end
endmodule
