# A syntax error in one file does not spread to the next: each later file
# starts at the descriptions at its first module, macromodule or primitive,
# so a clean file after a broken one gets no message. A comment that lost
# a slash at the top of the first file; a module left open (an expression
# cut short, no endmodule); a primitive broken inside its table, left open.
# A clean file's own faults are still reported. A file that ends open with
# no error of its own is the one case left: the error shows at the next
# file's first unit, as before.
printf '/ - Added Support of up to/31 channels\nmodule a(x);\n  input x;\nendmodule\n' > slash.v
printf 'module b(x);\n  input x;\nendmodule\n' > clean1.v
printf 'macromodule c(x);\n  input x;\nendmodule\n' > clean2.v
printf 'module d(x);\n  input x;\n  wire y = x + ;\n  wire w = x +\n' > open.v
printf 'primitive p(o, i);\n  output o;\n  input i;\n  table\n    0 : 1 ;\n    1 : ) ;\n    1 : \n' > table.v
printf 'module f(x);\n  input x;\n' > unfinished.v
printf 'primitive q(o, i);\n  output o;\n  input i;\n  table\n    0 : 1 ;\n    1 : 0 ;\n  endtable\nendprimitive\n' > clean3.v
printf 'module e(x);\n  input x;\n  wire y = z;\nendmodule\n' > undefined.v
run() {
  echo "== $*"
  "$TESSARY" -q "$@"
  echo "status $?"
}
run slash.v clean1.v clean2.v
run open.v clean1.v
run table.v clean3.v clean1.v
run open.v undefined.v
run open.v slash.v clean1.v
run unfinished.v clean1.v
