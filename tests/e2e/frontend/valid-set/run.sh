# Every file of the valid fixture set, read through the program: no syntax
# message. Only syntax messages are listed, so the case keeps its meaning
# once the grammar actions report on what they build.
for f in "$TESSARY_TESTS"/fixtures/parser/valid/*.v; do
  name=$(basename "$f")
  cp "$f" "$name"
  "$TESSARY" -q "$name" > out.txt
  echo "$name: $(grep -c '^(E36[3-6])' out.txt) syntax messages"
  grep '^(E36[3-6])' out.txt
done
exit 0
