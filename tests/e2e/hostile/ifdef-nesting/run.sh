# 10,000 nested conditionals: fatal at the hundredth level whether their
# names are defined, undefined or inside a skipped branch; 10,000 in a row,
# each closed before the next, are fine.
open_close() {  # open_close <count> <define names: 0 or 1> <outer ifdef: 0 or 1>
  perl -e 'my ($n, $def, $outer) = @ARGV;
    print map { "`define L$_\n" } 1 .. $n if $def;
    print "`ifdef NEVER\n" if $outer;
    print map { "`ifdef L$_\n" } 1 .. $n;
    print "module m; endmodule\n";
    print "`endif\n" x $n;
    print "`endif\nmodule m; endmodule\n" if $outer;' "$@"
}
open_close 10000 0 0 > undefined.v
open_close 10000 1 0 > defined.v
open_close 10000 0 1 > skipped.v
perl -e 'print map { "`ifdef L$_\n`else\n`endif\n" } 1 .. 10000; print "module m; endmodule\n"' > in-a-row.v
for f in undefined.v defined.v skipped.v in-a-row.v; do
  echo "== $f"
  "$TESSARY" -q "$f"
  echo "status $?"
done
