# An option file far larger than the memory the program may use.
truncate -s 1T huge.f
ulimit -v 1000000
"$TESSARY" -f huge.f
