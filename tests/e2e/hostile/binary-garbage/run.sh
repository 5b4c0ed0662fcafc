# Bytes of every value, NULs and control characters included, as a source,
# an include and an option file: messages and an error status, never a
# crash. Non-printing bytes are shown with cat -v.
perl -e 'print map { chr(($_ * 7919 + 13) % 256) } 0 .. 4095' > garbage.v
perl -e 'print map { chr(($_ * 131 + 7) % 256) } 0 .. 1023' > garbage.f
printf 'module m;\n`include "garbage.v"\nendmodule\n' > includes.v
"$TESSARY" -q garbage.v | cat -v
echo "status ${PIPESTATUS[0]}"
"$TESSARY" -q includes.v | cat -v
echo "status ${PIPESTATUS[0]}"
"$TESSARY" -q -f garbage.f | cat -v
echo "status ${PIPESTATUS[0]}"
