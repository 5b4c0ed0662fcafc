# Values of up to 2^31 bits when +max_var_width allows them: more memory
# than the program may have, so the run ends with the fatal message for
# out of memory (status 6), not a crash.
cat > huge.v <<'VERILOG'
module huge;
  reg a;
  reg [0:2147483647] y;
  initial y = {1000000000{8'hff}};
  parameter P = {2000000000{1'b1}};
endmodule
VERILOG
ulimit -v 2000000
"$TESSARY" -q +max_var_width+2147483647 huge.v
