# Nesting deeper than the state stack: the syntax error and status 11.
{
  printf 'module deep (y);\n  output y;\n  assign y =\n'
  for i in $(seq 1 1000); do printf '((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((\n'; done
  printf '1;\nendmodule\n'
} > deep.v
"$TESSARY" -q deep.v
