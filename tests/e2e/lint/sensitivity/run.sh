# Sensitivity lists: missing and extra variables, parts of vectors, and
# event lists that mix edges, levels and operators.
"$TESSARY" -q sensitivity.v
echo "status $?"
