# Control statements in initial and always blocks, with the messages that
# are off by default switched on where they apply.
"$TESSARY" -q +w+581+526+588+600 statements.v
echo "status $?"
