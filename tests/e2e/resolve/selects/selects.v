module selects (d, i);
  input d;
  input [1:0] i;
  reg s1, s2;
  real r1, r2;
  event ev;
  reg [7:0] down1, down2, down3, down4;
  reg [0:7] up1;
  reg [7:0] mem [0:3];
  integer n;
  parameter P = 1;
  wire [3:0] w1;
  assign w1[i] = d;
  always @(d) begin
    s1 = r1[0];
    s1 = s1[0];
    s1 = P[0];
    s1 = down1[8];
    s1 = mem[4];
    s1 = s2[1:0];
    s1 = P[1:0];
    s1 = ev[1:0];
    s1 = down2[9:0];
    s1 = down3[3:5];
    s1 = up1[7:0];
    s1 = down4[r2];
    n[3] = d;
    n[1:0] = i;
  end
endmodule
