# Lines of one megabyte: declarations, a comment, a string, a define body,
# an identifier and a number, and one that ends in a syntax error. Output
# lines are cut to 200 characters, and the 90,000 like messages of the
# declarations are counted rather than listed.
perl -e 'print "module m;\n", (map { "wire w$_; " } 1 .. 90000), "\nendmodule\n"' > decls.v
perl -e 'print "module m; // ", "x" x 1048576, "\nendmodule\n"' > comment.v
perl -e 'print "module m; initial \$display(\"", "s" x 1048576, "\");\nendmodule\n"' > string.v
perl -e 'print "`define BIG ", "1+" x 524288, "1\nmodule m; wire [31:0] w = `BIG;\nendmodule\n"' > define.v
perl -e 'print "module m; wire ", "n" x 1048576, ";\nendmodule\n"' > identifier.v
perl -e 'print "module m; wire [31:0] w = ", "9" x 1048576, ";\nendmodule\n"' > number.v
perl -e 'print "module m; ", (map { "wire w$_; " } 1 .. 90000), "wire 1;\nendmodule\n"' > error.v
for f in decls.v comment.v string.v define.v identifier.v number.v error.v; do
  echo "== $f"
  "$TESSARY" -q "$f" | cut -c1-200 | sed -E 's/: w[0-9]+$/: w<N>/' | uniq -c
  echo "status ${PIPESTATUS[0]}"
done
