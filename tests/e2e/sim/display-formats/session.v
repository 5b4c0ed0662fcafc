// The format interpreter of the display family, one case a line: padding by
// the digits a width needs, the minimal form, unknown digits, time,
// characters, strings, the scope name, empty arguments and the radix tasks.
InteractiveMode
begin : top
  reg r1;
  reg [2:0] r3;
  reg [3:0] r4;
  reg [6:0] r7;
  reg [7:0] r8;
  reg [9:0] r10;
  reg [12:0] r13;
  reg [15:0] r16;
  reg [31:0] r32;
  reg [32:0] r33;
  reg [63:0] r64;
  reg [64:0] r65;
  reg [8*5:1] text;
  integer i, n;
  real r;
  time t;
  r1 = 1; r3 = 7; r4 = 15; r7 = 100; r8 = 255; r10 = 1000; r13 = 8191; r16 = 16'habcd;
  r32 = 32'hffffffff; r33 = 33'h1ffffffff; r64 = 64'hffffffffffffffff; r65 = 65'h10000000000000000;
  $display("d widths 1 3 4 7 8:[%d][%d][%d][%d][%d]", r1, r3, r4, r7, r8);
  $display("d widths 10 13 16 32:[%d][%d][%d][%d]", r10, r13, r16, r32);
  $display("d widths 33 64 65:[%d][%d][%d]", r33, r64, r65);
  $display("small values keep the field:[%d][%d][%d]", 4'd1, 10'd3, 33'd5);
  $display("h o b:[%h][%o][%b]", r7, r7, r7);
  $display("h o b of 10 bits:[%h][%o][%b]", 10'h5, 10'h5, 10'h5);
  $display("minimal d h o b:[%0d][%0h][%0o][%0b]", 10'h5, 10'h5, 10'h5, 10'h5);
  $display("minimal of 0:[%0d][%0h][%0o][%0b]", 8'h0, 8'h0, 8'h0, 8'h0);
  $display("letters either case:[%D][%H][%X][%x][%O][%B]", r8, r8, r8, r8, r8, r8);
  $display("x and z digits:[%h][%h][%h][%h]", 8'hxx, 8'hzz, 8'b1x00_z100, 8'b0000_xxzz);
  $display("x and z in octal and binary:[%o][%b]", 6'b000_x1z, 6'bxzx10z);
  $display("x and z in decimal:[%d][%d][%d][%d]", 8'hxx, 8'hzz, 8'b1x00_1100, 8'b1z00_1100);
  $display("x and z in decimal, mixed:[%d][%0d]", 8'bxxxx_zzzz, 8'bzzzz_xxxx);
  $display("minimal keeps one leading 0 before x:[%0b][%0h][%0b]", 8'b0000_0x10, 8'b0000_zzzz, 8'bxxxx_x101);
  i = 5; n = -7;
  $display("integer:[%d][%0d][%d][%0d][%h]", i, i, n, n, n);
  $display("5 in 32 bits:[%0d][%d]", 32'd5, 32'd5);
  $display("time:[%t][%0t][%t][%0t]", $time, $time, 8'd3, 8'd3);
  t = 64'd12;
  $display("time variable:[%d][%0d]", t, t);
  $display("characters:[%c%c%c][%c]", 8'h41, "b", 16'h2143, 9'h161);
  text = "ab";
  $display("strings:[%s][%0s][%s]", "hello", text, 16'h4142);
  $display("scope:[%m]");
  $display("percent:[%%][100%%]");
  $display("unknown directives print nothing:[%q][%0q][%0f][%0c][%0m]");
  r = 2.5;
  $display("real:[%f][%d]", r, r);
  $display("plain arguments:", r8, " ", r, " ", "%0d", r8);
  $display("empty arguments:", , "a", , , "b");
  $display("a", , "b");
  $displayh("displayh:", r8, " ", r4, " ", 8'bx0z1_0000);
  $displayo("displayo:", r8, " ", r4);
  $displayb("displayb:", r8, " ", r4);
  $display("display:", r8, " ", r4, " ", i);
  $display;
  $write;
  $write("write ", "has no newline|");
  $writeh(r8, "|");
  $writeo(r8, "|");
  $writeb(r8, "|");
  $write(r8);
  $display("|");
end
.
