# Syntax errors that a message-control comment hides are not counted, so the
# repaired design goes on to the lint: a case item left with a range or an
# index and nothing to select from is no expression there.
printf '// Tessary all OFF\nmodule m (a, b x, c);\n  input b;\n  if (b) @(s)\n    case (s)\n      [3:0]: o;\n      [1]: o;\n    endcase\nendmodule\n' > selects.v
"$TESSARY" -q selects.v
echo "status $?"
"$TESSARY" -L selects.v
echo "status $?"
