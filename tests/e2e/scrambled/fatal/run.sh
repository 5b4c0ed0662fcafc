# A fatal message ends the run: its notice goes straight to standard output,
# the report follows scrambled.
mkdir tmp
TMPDIR="$PWD/tmp" "$TESSARY" -g +w+591 design.v missing.v > raw
echo "status $?"
perl "$TESSARY_TESTS/tools/unscramble.pl" < raw
echo "left in TMPDIR: $(ls tmp | wc -l)"
