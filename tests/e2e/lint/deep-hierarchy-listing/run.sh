# A chain of 3,000 nested modules whose instance names are 100 characters
# long: the instance listing's paths grow to 300 KB, and the listing needs
# memory for one path, not one per level (that took 450 MB, past the
# limit of 200 MB set here). The lines are cut to 60 characters, and the
# listing is counted rather than kept; the file form is written to
# /dev/null.
perl -e 'my $n = shift; my $u = "u" x 100;
  for my $i (0 .. $n - 2) { my $j = $i + 1; print "module m$i; m$j $u (); endmodule\n" }
  print "module m", $n - 1, "; endmodule\n"' 3000 > deep.v
ulimit -v 200000
"$TESSARY" -q +hierarchy_to_stdout deep.v |
  awk '{ bytes += length($0) + 1 } NR <= 4 || /_end$/ || /^Top/ { print substr($0, 1, 60) } END { print NR " lines, " bytes " bytes" }'
echo "status ${PIPESTATUS[0]}"
"$TESSARY" -q +instance_hierarchy_file+/dev/null deep.v
echo "status $?"
