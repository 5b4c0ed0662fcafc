# Parentheses nested deeper than the parser's stack.
{
  printf 'module a; wire x = '
  for i in $(seq 70000); do printf '('; done
  printf '1'
  for i in $(seq 70000); do printf ')'; done
  printf '; endmodule\n'
} > deep.v
"$TESSARY" -q deep.v
