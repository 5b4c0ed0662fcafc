// $random steps one generator from the seed 1, whatever its argument:
// 41, 18467, 6334, ...
InteractiveMode
begin : b
  integer i, seed;
  for (i = 0; i < 4; i = i + 1)
    $display("%0d", $random);
  $display("%0d", $random(seed));
end
