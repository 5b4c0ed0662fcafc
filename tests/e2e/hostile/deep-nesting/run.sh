# Nesting deeper than the parser's state stack ends with the syntax error
# and status 11: 100,000 begin/end blocks, concatenations, ifs and
# conditional operators. Nesting just within the stack goes through
# resolution, lint and the writer with status 0. Output lines are cut to
# 100 characters.
nest() {  # nest <depth> <open> <inner> <close> <before> <after>
  perl -e 'my ($n, $o, $i, $c, $b, $a) = @ARGV; print $b, $o x $n, $i, $c x $n, $a' "$@"
}
nest 100000 'begin ' 'a = 1; ' 'end ' 'module m; reg a; initial ' $'\nendmodule\n' > blocks.v
nest 100000 '{' 'a' '}' 'module m; wire a; wire w = ' $';\nendmodule\n' > braces.v
nest 100000 'if (a) ' 'a = 1;' '' 'module m; reg a; always @(a) ' $'\nendmodule\n' > ifs.v
nest 100000 '(a ? a : ' 'a' ')' 'module m; wire a; wire w = ' $';\nendmodule\n' > conditions.v
nest 45000 'begin ' 'a = 1; ' 'end ' 'module m; reg a; initial ' $'\nendmodule\n' > blocks-within.v
nest 45000 '~(' 'a' ')' 'module m; wire a; wire w = ' $';\nendmodule\n' > unary-within.v
nest 45000 '{' 'a' '}' 'module m; wire a; wire w = ' $';\nendmodule\n' > braces-within.v
for f in blocks.v braces.v ifs.v conditions.v blocks-within.v unary-within.v braces-within.v; do
  echo "== $f"
  "$TESSARY" -q "$f" | cut -c1-100
  echo "status ${PIPESTATUS[0]}"
done
# (Nested blocks are left out: each level is indented further, so the text
# grows with the square of the depth.)
for f in unary-within.v braces-within.v; do
  echo "== -L $f"
  "$TESSARY" -q -L "$f" | wc -c
  echo "status ${PIPESTATUS[0]}"
done
