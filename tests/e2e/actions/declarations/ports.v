module ports (a, b, c, o);
  input a, a;
  input [3:0] b;
  output o;
  integer o;
  inout nothere;
  reg [3:0] b;
  output [1:0] c;
  reg [1:0] c;
  time [7:0] stamp;
  integer [3:0] count, tally [0:7];
endmodule
