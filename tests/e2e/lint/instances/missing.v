`timescale 1ns/1ns
// An instance of an unknown module: only its connections are linted, and
// the parent's analyses that need the subtree are skipped.
module parent(a, b, y);
  input a, b;
  output y;
  wire unused_here;
  nowhere u1(.p(a & b), .q(y));
endmodule
