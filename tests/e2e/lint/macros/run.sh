# 34 for every macro never used, 511 (off by default) for names with lower
# case; macros from the command line count as used.
for args in "" "+w+511 +define+cmd_line"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args macros.v
  echo "status $?"
done
