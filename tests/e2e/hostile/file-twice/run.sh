# The same file twice on the command line, under one name and under two,
# and an option file given twice: the module is defined twice.
printf 'module m; endmodule\n' > a.v
printf 'a.v\n' > list.f
"$TESSARY" -q a.v a.v
echo "status $?"
"$TESSARY" -q a.v ./a.v
echo "status $?"
"$TESSARY" -q -f list.f -f list.f
echo "status $?"
"$TESSARY" -q -v a.v -v a.v a.v
echo "status $?"
