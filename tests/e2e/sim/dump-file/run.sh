# The session, then the dump file it wrote; no other file is made.
"$TESSARY" session.v
echo "status $?"
echo "=== waves.dump"
cat waves.dump
[ ! -e other.dump ] || echo "other.dump was made"
