# Writes to the temporary file fail past its first kilobyte (the file-size
# limit, with its signal ignored); standard output is a pipe and unlimited.
mkdir tmp
args=(-g)
for i in $(seq 1 40); do args+=("-unknown$i"); done
( trap '' XFSZ; ulimit -f 1; TMPDIR="$PWD/tmp" exec "$TESSARY" "${args[@]}" +w+591 design.v ) | cat > raw
echo "status ${PIPESTATUS[0]}"
perl "$TESSARY_TESTS/tools/unscramble.pl" < raw
echo "left in TMPDIR: $(ls tmp | wc -l)"
