# Icarus Verilog's vvp prints the same lines as tessary for display formats
# and monitor steps that IEEE 1364 fixes. Skipped without iverilog.
if ! command -v iverilog > /dev/null || ! command -v vvp > /dev/null; then
  echo "iverilog is not installed" > skipped
  exit 0
fi
{
  echo "InteractiveMode"
  echo "begin : top"
  grep -v '^//\|^module\|^  initial begin\|^endmodule' formats.v
  echo "."
} > session.v
"$TESSARY" -q session.v | grep -v 'simulation events\|^CPU time\|^$' > tessary.out
iverilog -o formats.vvp formats.v && vvp -n formats.vvp > vvp.out
if cmp -s tessary.out vvp.out; then
  echo "formats and monitor: the same $(wc -l < vvp.out) lines"
else
  echo "formats and monitor differ:"
  diff tessary.out vvp.out
fi
