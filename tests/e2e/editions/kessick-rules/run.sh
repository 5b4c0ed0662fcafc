# Warning 155 (off by default) is printed as rule K0017 whatever -w says;
# the rule switches hide and show it, and "ncde" shows switched-off rules.
for args in "-w" "-K0017 -K0002 -K19" "-K17 +ncde" "-K +K+K17" "-wK17" "-wK17 +wK+x"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" $args long.v
  echo "status $?"
done
