# Very wide vectors and huge replications. Widths are cut to max_var_width
# (10,000 unless given) without a message; with +max_var_width+2000000 the
# values are two million bits wide and the run still ends normally, as it
# does with a limit of 0 (where every value is empty: each conversion that
# finds no value says so, counted here). Replication counts that do not fit
# are reported.
cat > wide.v <<'VERILOG'
module wide (o);
  output [1000000:0] o;
  reg [1000000:0] r;
  reg [0:1000000] s;
  reg a;
  wire [1000000:0] w = {1000000{a}};
  wire [31:0] x = {1000000000{a}};
  wire [31:0] y = {2147483647{8'hff}};
  wire [31:0] z = {4294967296{a}};
  parameter P = {100000{8'hff}};
  parameter Q = {1000000{1'b1}} + 1;
  assign o = r + w * {2{r}} ^ s;
  always @(r) r = r << 1000000;
  initial r = 1000001'b1;
  initial s = {1000000000{1'bx}};
endmodule
VERILOG
for limit in "" +max_var_width+2000000 +max_var_width+0; do
  echo "== $limit"
  timeout 60 "$TESSARY" -q $limit wide.v | awk '/^address=NULL/ { n++; next } { print } END { if (n) print n " lines address=NULL" }'
  echo "status ${PIPESTATUS[0]}"
done
echo "== -L"
timeout 60 "$TESSARY" -q -L wide.v
echo "status $?"
