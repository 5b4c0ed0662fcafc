# A chain of 200,000 additions under the rule sets of editions 1, 2 and 9:
# each operand's width warning is shown once per module, and the text of
# the ones not shown is never built, so the run takes linear time (built
# for every operand it took hours, and the limit of two minutes ends it).
# Output lines are cut to 120 characters.
editions=$(dirname "$TESSARY")
perl -e 'print "module m(y);\n  output [31:0] y;\n  assign y = 1", " + 1" x 200000, ";\nendmodule\n"' > chain.v
for e in 1 2 9; do
  echo "== edition $e"
  timeout 120 "$editions/tessary_e$e" -q chain.v | cut -c1-120 | uniq -c
  echo "status ${PIPESTATUS[0]}"
done
