# Instances with the default switches, with the structural notes switched
# on, and with the cell authorised.
for args in "" "+w+621+85+436+406+407+492+522" "+w+85 +cell+cell_and"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args instances.v
  echo "status $?"
done
echo "=== unknown module"
"$TESSARY" -q missing.v
echo "status $?"
