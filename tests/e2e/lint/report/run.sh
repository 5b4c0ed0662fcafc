# The design report; only the linted units have lint data; no report after
# an error; under -L the modules are written and the report comes once; the
# report edition writes it with every warning off.
editions=$(dirname "$TESSARY")/editions
run() {
  echo "=== $(basename "$1") ${*:2}"
  "$@"
  echo "status $?"
}
run "$TESSARY" -q +tessary+report report.v
run "$TESSARY" -q +tessary+report +top_module+leaf report.v
run "$TESSARY" -q +tessary+report report.v broken.v
run "$TESSARY" -q -L +tessary+report report.v
run "$editions/tessary_e6" -q report.v
