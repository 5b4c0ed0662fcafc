# Standard output on a full device: the run cannot pass for a clean one. It
# ends with status 6 after one line on standard error.
printf 'module m;\nendmodule\n' > design.v
"$TESSARY" design.v > /dev/full
echo "status $?"
"$TESSARY" --version > /dev/full
echo "status $?"
