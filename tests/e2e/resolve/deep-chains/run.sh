# Chains of operators on lines of a megabyte, walked by passes the other
# deep cases do not reach: constant evaluation of an index and of a
# parameter, a sensitivity list of event ors, a chain of logical ands and
# one of bitwise operators whose operands are converted, each checked and
# written back with -L. The stack is held to 8 MB, which no walk that
# recursed once per operator would fit in. Output lines are cut to 200
# characters.
ulimit -s 8192 2> /dev/null
ulimit -Hs 8192 2> /dev/null
n=524288
m=209715
perl -e "print 'module m; wire [7:0] a; wire w = a[', '1*' x $n, '1];', \"\nendmodule\n\"" > index.v
perl -e "print 'module m; parameter P = ', '0+' x $n, '3; wire [P:0] x = 0;', \"\nendmodule\n\"" > parameter.v
perl -e "print 'module m; reg a, clk, x; always @(a', ' or a' x $m, ' or posedge clk) x <= a;', \"\nendmodule\n\"" > events.v
perl -e "print 'module m; reg a; wire w = a', ' && a' x $m, ';', \"\nendmodule\n\"" > logical.v
perl -e "print 'module m; reg [3:0] a; reg [7:0] b; wire [15:0] w = a', ' ^ b | a' x ($m / 2), ';', \"\nendmodule\n\"" > mixed.v
for f in index.v parameter.v events.v logical.v mixed.v; do
  echo "== $f"
  "$TESSARY" -q "$f" | cut -c1-200 | uniq -c
  echo "status ${PIPESTATUS[0]}"
  "$TESSARY" -q -L "$f" | cut -c1-200
  echo "status ${PIPESTATUS[0]}"
done
