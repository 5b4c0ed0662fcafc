# The names listed with +pli_task+ and +pli_function+, with or without their
# "$", are accepted silently; an item matches only as a whole name.
for args in "" "+pli_task+mytask" "+pli_task+\$mytask" "+pli_task+other+mytask" "+pli_task+mytas" \
    "+pli_task+mytask2" "+pli_task+ytask" "+pli_task+myfunc" "+pli_function+myfunc" "+pli_function+\$myfunc+x"; do
  echo "=== $args"
  # shellcheck disable=SC2086
  "$TESSARY" -q -ws -w433 $args pli.v
  echo "status $?"
done
