stray text;
module a (x, y;
  input x;
endmodule
module b;
  wire w
endmodule
module c (p);
  input p;
  foo u1 (p) u2 (p);
endmodule
module d;
  reg [3:0 r;
module e;
endmodule
