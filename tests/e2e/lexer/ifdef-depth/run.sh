# The hundredth open conditional level is fatal.
for i in $(seq 1 100); do echo "\`ifdef L$i"; done > deep.v
echo "module m; endmodule" >> deep.v
for i in $(seq 1 100); do echo "\`endif"; done >> deep.v
"$TESSARY" -q deep.v
