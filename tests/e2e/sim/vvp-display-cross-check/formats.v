// Cases of ../display-formats and ../strobe-monitor whose output IEEE 1364
// fixes. run.sh makes an interactive session of it: the declarations and
// the initial block become one named block top.
module top;
  reg r1;
  reg [3:0] r4;
  reg [6:0] r7;
  reg [9:0] r10;
  reg [32:0] r33;
  reg [63:0] r64;
  reg [7:0] a, b;
  initial begin
    r1 = 1; r4 = 15; r7 = 100; r10 = 1000; r33 = 33'h1ffffffff; r64 = 64'hffffffffffffffff;
    $display("d:[%d][%d][%d][%d][%d][%d]", r1, r4, r7, r10, r33, r64);
    $display("small values keep the field:[%d][%d][%d]", 4'd1, 10'd3, 33'd5);
    $display("h o b of 10 bits:[%h][%o][%b]", 10'h5, 10'h5, 10'h5);
    $display("minimal d h o b:[%0d][%0h][%0o][%0b]", 10'h5, 10'h5, 10'h5, 10'h5);
    $display("x and z digits:[%h][%h][%h][%h]", 8'hxx, 8'hzz, 8'b1x00_z100, 8'b0000_xxzz);
    $display("x and z in octal and binary:[%o][%b]", 6'b000_x1z, 6'bxzx10z);
    $display("x and z in decimal:[%d][%d][%d][%d]", 8'hxx, 8'hzz, 8'b1x00_1100, 8'b1z00_1100);
    $display("time at 0:[%t][%0t]", $time, $time);
    $display("characters:[%c%c]", 8'h41, 16'h2143);
    $display("percent:[%%][%m]");
    $displayh("displayh:", r7, " ", r4, " ", 8'bx0z1_0000);
    $displayo("displayo:", r7);
    $displayb("displayb:", r7);
    a = 1; b = 0;
    #1 $monitor("monitor at %0d a=%0d b=%0d", $time, a, b);
    #1 a = 4; a = 5; a = 6;
    #1 b = 1;
    #1 $display("no change at %0d", $time);
    #1 a = 7;
  end
endmodule
