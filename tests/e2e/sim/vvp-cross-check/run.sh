# Icarus Verilog's vvp prints the same lines as tessary for sessions whose
# order of events IEEE 1364 fixes. Skipped without iverilog. Another case
# names its own sessions in VVP_SESSIONS and runs this script on them.
if ! command -v iverilog > /dev/null || ! command -v vvp > /dev/null; then
  echo "iverilog is not installed" > skipped
  exit 0
fi
# A session turned into a module: each command (a line that starts in the
# first column) becomes an initial statement, so all start at time 0.
as_module() {
  awk -v name="$1" '
    /^\/\// { next }
    /^InteractiveMode$/ { print "module " name ";"; next }
    /^\.$/ { print "endmodule"; next }
    /^end/ || /^[ \t]/ || /^$/ { print; next }
    { print "initial " $0 }
  ' "$2"
}
for name in ${VVP_SESSIONS:-fork-join disable}; do
  module=$(echo "$name" | tr - _).v
  as_module "session_$(echo "$name" | tr - _)" "$TESSARY_TESTS/e2e/sim/$name/session.v" > "$module"
  "$TESSARY" -q "$TESSARY_TESTS/e2e/sim/$name/session.v" | grep -v 'simulation events\|^CPU time\|^$' > tessary.out
  iverilog -o "$name.vvp" "$module" && vvp -n "$name.vvp" > vvp.out
  if cmp -s tessary.out vvp.out; then
    echo "$name: the same lines"
  else
    echo "$name differs:"
    diff tessary.out vvp.out
  fi
done
