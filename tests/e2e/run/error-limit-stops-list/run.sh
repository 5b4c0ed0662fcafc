# 150 files of one syntax error each: the parse of the list stops at the
# 100th error and no later file of the list is read.
files=()
for i in $(seq 1 150); do
  printf 'module m%d;\n  @\nendmodule\n' "$i" > "f$i.v"
  files+=("f$i.v")
done
"$TESSARY" -q "${files[@]}" > out.txt
echo "status $?"
grep -c '(E363)' out.txt
tail -n 3 out.txt
