# A continuous assignment of a sum of 200,000 terms: every pass recurses
# along it, and the run ends normally.
awk 'BEGIN {
  printf "module deep;\n  reg a;\n  wire w;\n  assign w = a";
  for (i = 1; i < 200000; i++) printf " + a";
  printf ";\nendmodule\n";
}' > deep.v
"$TESSARY" -q deep.v
echo "status $?"
"$TESSARY" -q -L deep.v | wc -l
