# Macros that each use the next one twice, none recursive: 40 levels would
# expand to 2^40 uses. Past the bound on the tokens one use may produce the
# run ends with the fatal out-of-memory message and status 6 (a two-minute
# limit stands for the days it would take); 16 levels, 2^16 uses, are
# expanded in full. Output lines are cut to 120 characters.
chain() {  # chain <levels>
  perl -e 'my $n = shift; print "`define M$n 1\n";
    for my $i (reverse 0 .. $n - 1) { my $j = $i + 1; print "`define M$i (`M$j + `M$j)\n" }
    print "module m(y);\n  output [31:0] y;\n  assign y = `M0;\nendmodule\n"' "$1"
}
chain 40 > deep.v
chain 16 > within.v
for f in deep.v within.v; do
  echo "== $f"
  timeout 120 "$TESSARY" -q "$f" | cut -c1-120
  echo "status ${PIPESTATUS[0]}"
done
