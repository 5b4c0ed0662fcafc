"$TESSARY" -q -u a.v
echo "status $?"
"$TESSARY" -q a.v
echo "status $?"
