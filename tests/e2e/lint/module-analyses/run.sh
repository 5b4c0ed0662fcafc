# The analyses after a module's items: with the default switches, with
# the observability note, and with the loop search and its notes.
for args in "" "+w+461" "+tessary+comb_loops +w+408+506+461+409"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args analyses.v
  echo "status $?"
done
