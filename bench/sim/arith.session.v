// An arithmetic loop of a million iterations in a named block.
InteractiveMode
begin : arith
  integer i, s;
  s = 0;
  for (i = 0; i < 1000000; i = i + 1)
    s = s + i * 3 - (i >> 2);
  $display("s=%0d", s);
end
.
