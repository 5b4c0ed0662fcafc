"$TESSARY" -q a.v
echo "status $?"
"$TESSARY" -q +parseall a.v
echo "status $?"
