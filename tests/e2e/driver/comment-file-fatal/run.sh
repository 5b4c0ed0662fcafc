# The comment side file of the data-base edition holds every comment read
# before a fatal message ends the run (more than a buffer's worth).
{
  for i in $(seq 1 300); do
    printf '// comment %03d: a line of text long enough to fill the side file\n' "$i"
  done
  printf 'module m;\nendmodule\n`include "missing.v"\n'
} > design.v
"$TESSARY" +comment_file+comments.txt design.v
echo "status $?"
wc -l < comments.txt
wc -c < comments.txt
tail -n 2 comments.txt
