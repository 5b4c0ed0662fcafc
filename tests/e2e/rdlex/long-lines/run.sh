# A line of 70000 characters: a name that crosses the 64000th column and
# a block comment of 100000 characters arrive whole.
{
  printf "wire "; head -c 63990 /dev/zero | tr "\\0" " "; printf "long_name_across_the_limit; wire after;\n"
  printf "/*"; head -c 100000 /dev/zero | tr "\\0" "c"; printf "*/ wire last;\n"
} > long.v
"$TESSARY" +newparser -q long.v | cut -c1-60
exit "${PIPESTATUS[0]}"
