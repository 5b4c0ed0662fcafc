# Files that end without a line end: after a module, inside a line comment,
# a define, a string, a block comment, an open conditional and an attribute
# of a number.
printf 'module m; endmodule' > module.v
printf 'module m; endmodule // the end' > comment.v
printf '`define W 8\nmodule m; wire [`W-1:0] w; endmodule\n`define LAST 1' > define.v
printf 'module m; initial $display("open' > string.v
printf 'module m; endmodule /* open' > block.v
printf '`ifdef X\nmodule m; endmodule' > ifdef.v
printf 'module m; wire [7:0] w = 8'"'"'h' > number.v
printf '`include "module.v"' > include.v
for f in module.v comment.v define.v string.v block.v ifdef.v number.v include.v; do
  echo "== $f"
  "$TESSARY" -q "$f"
  echo "status $?"
done
