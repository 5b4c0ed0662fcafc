# Always blocks classified as combinational, clocked or behavioural, with
# the design report's module types; then with the messages that are off by
# default switched on.
for args in "+tessary+report" "+w+115+550+221+522+586"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args classes.v
  echo "status $?"
done
