# Without a usable temporary directory the report is kept all the same.
TMPDIR="$PWD/missing" "$TESSARY" -g -yy +w+591 design.v > raw
echo "status $?"
perl "$TESSARY_TESTS/tools/unscramble.pl" < raw
