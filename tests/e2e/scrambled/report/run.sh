# Options before -g print at once; from -g on the whole report goes into the
# scrambled stream, which reaches standard output at the end, and the
# temporary file is gone.
mkdir tmp
TMPDIR="$PWD/tmp" "$TESSARY" -zz -g -yy +w+591 design.v > raw
echo "status $?"
perl "$TESSARY_TESTS/tools/unscramble.pl" < raw
echo "plain -yy in the output: $(grep -c -- -yy raw)"
echo "left in TMPDIR: $(ls tmp | wc -l)"
