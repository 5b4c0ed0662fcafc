# A line marker at the largest line: the lines after it stay there. A marker
# of line 0 followed by a lone CR or a NUL keeps the code at line 0.
printf '`file y 2147483647\n\n\nmodule m; x endmodule\n' > big.v
printf '`file f.v 0\rmodule m1; endmodule\n`file g.v 0\000module m2; endmodule\n' > zero.v
timeout 20 "$TESSARY" -q big.v
echo "status $?"
timeout 20 "$TESSARY" -q zero.v
echo "status $?"
