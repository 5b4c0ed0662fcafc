// A name used but never declared: an error in an assignment, silence in
// the connections of a gate or an instance.
module top(a);
  input a;
  wire y;
  and g1 (y, a, loose);
  child c1 (.p(floating));
  assign y = missing & a;
endmodule

module child(p);
  input p;
endmodule
