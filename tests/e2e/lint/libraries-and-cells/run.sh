# The used library module and the cell are linted like the rest; -wl leaves
# the library module alone and -wc the cell.
for args in "" "-wl" "-wc"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q +w+156 $args -v lib.v cells.v
  echo "status $?"
done
