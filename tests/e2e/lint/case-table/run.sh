# A table of case statements: coverage with and without default, the
# full_case and parallel_case tags, overlapping items, casez and casex
# wildcards, items out of range, too wide, not constant, a constant select;
# then with 589 switched on and the width limits moved.
for args in "" "+w+589 +tessary+max_case+12+max_casexz+8"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args cases.v
  echo "status $?"
done
