# Files that exist but cannot be read: a source, an include, an option file
# and a library file. Root reads every file, so as root the checks run as
# the user nobody when that is possible, and are skipped otherwise.
printf 'module m; endmodule\n' > locked.v
printf 'locked.v\n' > locked.f
printf 'module top;\n`include "locked.v"\nendmodule\n' > includes.v
printf 'module top; m u (); endmodule\n' > top.v
chmod 000 locked.v locked.f
as_user=()
if [ "$(id -u)" = 0 ]; then
  if ! command -v setpriv > /dev/null || ! setpriv --reuid=nobody --regid=nogroup --clear-groups "$TESSARY" --version > /dev/null 2>&1; then
    echo "running as root, and the program cannot be run as nobody: no file is unreadable" > skipped
    exit 0
  fi
  chmod 755 .
  chmod 644 includes.v top.v
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
run() {
  echo "== $*"
  "${as_user[@]}" "$TESSARY" -q "$@"
  echo "status $?"
}
run locked.v
run includes.v
run -f locked.f
run -v locked.v top.v
