# The session, then the default dump file; the name given late is not used.
"$TESSARY" session.v
echo "status $?"
echo "=== verilog.dump"
cat verilog.dump
[ ! -e late.dump ] || echo "late.dump was made"
