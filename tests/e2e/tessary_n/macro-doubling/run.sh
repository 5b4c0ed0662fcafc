# Each macro uses the next twice, so the one use expands 2^40-fold: both
# readers give up early with their own fatal message.
"$TESSARY" t.v
echo "status $?"
"$TESSARY" +newparser t.v
echo "status $?"
