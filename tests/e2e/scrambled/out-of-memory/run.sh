# Out of memory while a source is read: the report reaches standard output
# all the same, without anything being allocated on the way out.
mkdir tmp
truncate -s 1T huge.v
( ulimit -v 1000000; TMPDIR="$PWD/tmp" exec "$TESSARY" -g +w+591 design.v huge.v ) > raw
echo "status $?"
perl "$TESSARY_TESTS/tools/unscramble.pl" < raw
echo "left in TMPDIR: $(ls tmp | wc -l)"
