// $showvars lists the variables of the current scope with their values in
// hexadecimal over their widths; an event has no value, a parameter its
// declaration; an argument that is no reference gives 353 and the others
// are still listed; an empty argument list names no variable either.
InteractiveMode
begin : b
  parameter p = 4'd9;
  time t;
  real x;
  reg [7:0] q;
  reg [3:0] u;
  reg one;
  integer k;
  event e;
  t = 20;
  x = 1.5;
  q = 8'h5a;
  one = 1;
  k = -2;
  $showvars;
  $showvars(q, e, q + 1, p, t);
end
begin : c
  reg r;
  $showvars();
end
