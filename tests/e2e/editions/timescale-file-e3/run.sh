# The data-base edition writes the timescale file before the design; a file
# that cannot be made gives a notice and the run goes on.
"$TESSARY" +timescale_file+scales.txt scales.v > /dev/null
echo "status $?"
cat scales.txt
"$TESSARY" +timescale_file+none.txt none.v > /dev/null
echo "status $?"
cat none.txt
mkdir -p taken/inside
"$TESSARY" +timescale_file+taken scales.v > written.v
echo "status $?"
head -n 1 written.v
# An empty directory of that name is not removed either.
mkdir -p empty
"$TESSARY" +timescale_file+empty scales.v > /dev/null
echo "status $?"
[ -d empty ] && echo "empty is still a directory"
