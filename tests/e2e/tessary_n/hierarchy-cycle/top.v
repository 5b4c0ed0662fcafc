// A definition that instantiates itself, directly or through another, is
// expanded once; the repeated instance stays an instance.
module top(a);
  input [3:0] a;
  self s1 (a);
  ping p1 (a);
endmodule

module self(x);
  input [3:0] x;
  wire [1:0] narrow = x;
  self again (x);
endmodule

module ping(x);
  input [3:0] x;
  pong o1 (x);
endmodule

module pong(x);
  input [1:0] x;
  ping back (x);
endmodule
