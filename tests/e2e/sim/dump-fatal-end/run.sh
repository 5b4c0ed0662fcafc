# The session, then the dump file it wrote before the fatal error.
"$TESSARY" session.v
echo "status $?"
echo "=== fatal.dump"
cat fatal.dump
