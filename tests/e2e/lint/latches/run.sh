# Latches: an if without else, a full if-else, different variables per
# branch, constant conditions, a case with and without default, and an if
# followed by a case; the latch count in the design report.
"$TESSARY" -q +tessary+report latches.v
echo "status $?"
