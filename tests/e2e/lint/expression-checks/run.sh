# Operator checks, with the default switches and with the logical-operator
# and structural-module notes switched on.
for args in "" "+w+603+522"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args expressions.v
  echo "status $?"
done
