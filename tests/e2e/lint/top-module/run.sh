# Which modules are linted shows in message 419, which every linted module
# of this file gets: a subtree, one module alone, a name that is no unit.
for args in "" "+top_module+mid" "+top_module+mid +no_subtree" "+top_module+none"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q +w+419 $args design.v
  echo "status $?"
done
