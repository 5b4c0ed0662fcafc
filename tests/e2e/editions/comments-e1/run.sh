# The K comment rules: header words, port, always, task and function
# comments, end comments; a comment counts for the first token after it.
echo "=== kcomments.v"
"$TESSARY" -q kcomments.v | grep '^(K00\(15\|20\|21\|23\|24\))'
# A last line without a line end and an unterminated comment end the text.
for f in nofinal.v open.v; do
  echo "=== $f"
  "$TESSARY" -q $f
  echo "status $?"
done
