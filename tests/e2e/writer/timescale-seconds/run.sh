# -L writes the timescale of every module that has one, a unit or
# precision of 1 s too, and none for a module without: the written text
# reads back without a time-scale message and gives the same text again.
cat > scales.v <<'VERILOG'
`timescale 1s/1s
module a; endmodule
`timescale 1s/1ms
module b; endmodule
`timescale 100ms/1ps
module c; endmodule
VERILOG
printf 'module d; endmodule\n' > none.v
for f in scales.v none.v; do
  echo "== $f"
  "$TESSARY" -q -L "$f" | grep -v '^// ' > "first-$f"
  cat "first-$f"
  "$TESSARY" -q -L "first-$f" | grep -v '^// ' > "second-$f"
  echo "status ${PIPESTATUS[0]}"
  if cmp -s "first-$f" "second-$f"; then echo "read back: the same text"; else diff "first-$f" "second-$f"; fi
done
