# Width and type checks of defparam values, with the default switches and
# with the checks that are off by default switched on.
for args in "" "+w+316+327+328"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args widths.v
  echo "status $?"
done
