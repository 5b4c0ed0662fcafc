# Macros that expand to themselves: directly, through another macro, from
# the command line, and one with arguments (not supported: its name is
# illegal and its uses undefined). Each ends with a message.
printf '`define X `X\nmodule m; wire w = `X; endmodule\n' > self.v
printf '`define A `B\n`define B `A\nmodule m; wire w = `A; endmodule\n' > mutual.v
printf 'module m; wire w = `C; endmodule\n' > command-line.v
printf '`define F(x) `F(x)\nmodule m; wire w = `F(1); endmodule\n' > arguments.v
printf '`define D `undef D `D\nmodule m; wire w = `D; endmodule\n' > undefines-itself.v
for f in self.v mutual.v arguments.v undefines-itself.v; do
  echo "== $f"
  "$TESSARY" -q "$f"
  echo "status $?"
done
echo "== command-line.v"
"$TESSARY" -q '+define+C=`C' command-line.v
echo "status $?"
