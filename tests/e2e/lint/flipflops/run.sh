# Flip-flops with their clocks and resets: the messages with the defaults,
# then with those that are off by default, and the design report's clock
# and reset lines.
for args in "" "+w+586+616+617" "+tessary+report"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args flops.v
  echo "status $?"
done
echo "=== hierarchy"
"$TESSARY" -q +tessary+report hierarchy.v
echo "status $?"
