# Warning 591 (off by default) is switched on by the set and printed as rule
# J_SG_4_6; rule names are matched exactly.
for args in "" "-JJ_SG_4_6" "-J +J+J_SG_4_6" "-wJ +ncde" "-wJJ_SG_4_6 +wJ+J" "-Jj_sg_4_6 -JJ_SG_9_9"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q $args design.v
  echo "status $?"
done
