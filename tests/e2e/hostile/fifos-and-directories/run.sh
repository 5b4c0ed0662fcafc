# A FIFO or a directory where a source is wanted is refused without being
# read (a FIFO would block for ever): as a library file, a library cell
# found along -y and an include. An option file may be a pipe, as with
# -f <(...): it is read until its writer closes it. A directory as an option
# file, a missing option file and a missing include.
mkfifo pipe.f pipe.v
mkdir dir.f dir.v lib
mkfifo lib/cell.v
printf 'module top; cell c (); endmodule\n' > top.v
printf 'module m;\n`include "dir.v"\nendmodule\n' > include-dir.v
printf 'module m;\n`include "nowhere.v"\nendmodule\n' > include-missing.v
run() {
  echo "== $*"
  timeout 20 "$TESSARY" -q "$@"
  echo "status $?"
}
printf 'top.v\n-q\n' > pipe.f &
run -f pipe.f
echo "== -f <(...)"
timeout 20 "$TESSARY" -q -f <(printf 'top.v\n')
echo "status $?"
run -f dir.f
run -f missing.f
run -v pipe.v top.v
run -y lib +libext+.v top.v
run include-dir.v
run include-missing.v
