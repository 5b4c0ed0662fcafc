# Each link of a long chain of comparisons asks whether its first operand,
# the whole chain below it, holds X or Z; each link of a chain of divisions
# in a combinational block asks whether it is constant. The chains are
# scanned once, not once per link: without that the first run takes
# minutes, and the limit of two minutes ends it.
n=200000
perl -e "print 'module m(a, y); input a; output y; assign y = a', ' == a' x $n, ';', \"\nendmodule\n\"" > compare.v
perl -e "print 'module m(a, y); input a; output [7:0] y; reg [7:0] y; always @(a) y = 8', \"'d1\", \" / 8'd1\" x 20000, ';', \"\nendmodule\n\"" > divide.v
perl -e "print 'module m(a, y); input [1:0] a; output y; assign y = a', \" == 2'bx1\" x 1000, ';', \"\nendmodule\n\"" > unknown.v
for f in compare.v divide.v unknown.v; do
  echo "== $f"
  timeout 120 "$TESSARY" -q "$f" | cut -c1-120 | uniq -c
  echo "status ${PIPESTATUS[0]}"
done
