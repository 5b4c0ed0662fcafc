# The J comment rules, only under +check_comments: end comments of blocks,
# cases, tasks, functions and modules, and the file header's tags. 524 (off
# in the set) is switched on to show the header that is missing.
for args in "jcomments.v" "+check_comments jcomments.v" "+check_comments +w+524 nofinal.v" \
            "+check_comments +w+524 blank.v" "+check_comments full.v"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args | grep '^(\(J_GG_3_[0-9]*\|J_GG_6_3\|W524\))'
done
