# Gates and assignments with the default switches, with the structural and
# tristate notes switched on, and the design report of the assignments.
for args in "" "+w+523+615+407+492+522"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args structure.v
  echo "status $?"
done
echo "=== +tessary+report"
"$TESSARY" -q +tessary+report structure.v | sed -n '/Report for Module complex$/,/Report for Module concatenated/p;/Report for Module tristate$/,/Report for Module variable_delay/p'
