#!/usr/bin/env bash
# Runs tessary_n over the designs of the shared corpus, each through its
# option file from the corpus folder, and fails unless every run reads the
# design without an error, builds and walks its hierarchy, and prints only
# progress lines and well-formed warning lines. The warnings themselves are
# judged by the golden cases, not here.
#
#   check_lint.sh <build-dir> <corpus-dir>
#
# Exits 77 (skipped) when the corpus folder is missing.
set -u
shopt -s nullglob
program="$(cd "$1" && pwd)/tessary_n/tessary_n"
dir=$2
if [ ! -d "$dir" ]; then
  echo "skipped: no corpus folder at $dir"
  exit 77
fi
cd "$dir" || exit 1
fail=0
found=0
warning='^\(W-?[0-9]+\) +[^ ].*, line +[0-9]+: .*: .+$'
progress='^(Processing (source|library|include) file |Scanning -y library directory )'
for options in *.f; do
  found=1
  out=$("$program" -f "$options" 2>&1)
  status=$?
  stray=$(grep -vE "$warning|$progress" <<< "$out" | grep -v '^$' | head -3)
  if [ "$status" -ne 0 ] || [ -n "$stray" ]; then
    echo "FAIL $options: exit status $status"
    [ -n "$stray" ] && echo "$stray"
    fail=1
  else
    echo "ok   $options: $(grep -cE "$warning" <<< "$out") warnings"
  fi
done
if [ $found -eq 0 ]; then
  echo "skipped: no option files in $dir"
  exit 77
fi
exit $fail
