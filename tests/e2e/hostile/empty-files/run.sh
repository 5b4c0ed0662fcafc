# Zero-byte sources, a source of blanks and comments only, a zero-byte
# include and an empty option file: no module and no message.
: > zero.v
printf '\n  \t\n// a comment\n/* a block\n   comment */\n\n' > blank.v
printf 'module m;\n`include "zero.v"\nendmodule\n' > includes.v
: > empty.f
"$TESSARY" -q zero.v
echo "status $?"
"$TESSARY" -q blank.v zero.v
echo "status $?"
"$TESSARY" -q includes.v
echo "status $?"
"$TESSARY" -q -f empty.f zero.v
echo "status $?"
"$TESSARY" -q -f empty.f
echo "status $?"
"$TESSARY" -q -v zero.v blank.v
echo "status $?"
