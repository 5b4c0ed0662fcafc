# References: the driver, style, loop, select, loop-index, sensitivity and
# index checks, with the loop check switched on.
"$TESSARY" -q +w+408 references.v
echo "status $?"
