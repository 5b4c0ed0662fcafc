# The module-level findings with the default switches, then with every
# finding that is off by default switched on.
for args in "" "+w+156+157+579+581+582+583+587+435+419"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args checks.v
  echo "status $?"
done
