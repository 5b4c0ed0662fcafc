# A continuous assignment of a sum of 200,000 terms: every pass recurses
# along it, and the run ends normally.
awk 'BEGIN {
  printf "module deep;\n  reg a;\n  wire w;\n  assign w = a";
  for (i = 1; i < 200000; i++) printf " + a";
  printf ";\nendmodule\n";
}' > deep.v
# Messages that print the whole sum are cut to their first 300 characters.
"$TESSARY" -q deep.v > out.txt
status=$?
cut -c1-300 out.txt
echo "status $status"
"$TESSARY" -q -L deep.v | wc -l
