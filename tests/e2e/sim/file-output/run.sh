"$TESSARY" -q session.v
echo "status $?"
for f in one two three four; do
  echo "== $f.txt"
  cat "$f.txt"
done
"$TESSARY" -q slots.v
echo "status $?"
for f in five slots; do
  echo "== $f.txt"
  cat "$f.txt"
done
[ -e more.txt ] || echo "more.txt was not made"
"$TESSARY" -q fatal.v
echo "status $?"
echo "== fatal.txt"
cat fatal.txt
echo
