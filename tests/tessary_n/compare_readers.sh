#!/usr/bin/env bash
# The two readers build the same design: for every valid Verilog file under
# tests/ (one the table-driven reader takes with +parseall without an
# error, and not on the recursive-descent reader's refused list), the
# design printed back as Verilog and the whole output of tessary_n must be
# the same under +newparser as under +parseall.
#
#   compare_readers.sh <build-dir> <source-dir>          every valid file
#   compare_readers.sh <build-dir> <source-dir> FILE...  just these
#   compare_readers.sh <build-dir> corpus <corpus-dir>   the corpus designs
set -u
build="$(cd "$1" && pwd)"
program="$build/tessary_n/tessary_n"
printer="$build/tests/tessary_n/print_design"
here="$(cd "$(dirname "$0")" && pwd)"

fail=0 compared=0
compare() {  # label, then the arguments before the reader option
  local label=$1
  shift
  local a b
  a=$("$printer" -q +parseall "$@" 2>&1; echo "status $?")
  b=$("$printer" -q +newparser "$@" 2>&1; echo "status $?")
  if [ "$a" != "$b" ]; then
    echo "DIFF $label: design printed back"
    diff <(echo "$a") <(echo "$b") | head -20
    fail=1
    return
  fi
  a=$("$program" +parseall "$@" 2>&1; echo "status $?")
  b=$("$program" +newparser "$@" 2>&1; echo "status $?")
  if [ "$a" != "$b" ]; then
    echo "DIFF $label: tessary_n output"
    diff <(echo "$a") <(echo "$b") | head -20
    fail=1
    return
  fi
  compared=$((compared + 1))
}

if [ "${2:-}" = corpus ]; then
  dir=${3:-}
  if [ ! -d "$dir" ]; then
    echo "skipped: no corpus folder at $dir"
    exit 77
  fi
  cd "$dir" || exit 1
  for options in *.f; do compare "$options" -f "$options"; done
else
  dir=$2
  shift 2
  # The refused list of the recursive-descent reader's own check.
  refused=$(sed -n 's/^ *\[\([^]]*\)\]=.*/\1/p' "$here/check_newparser.sh")
  files=()
  if [ $# -gt 0 ]; then
    files=("$@")
  else
    while IFS= read -r -d '' file; do files+=("$file"); done \
      < <(find "$dir/tests" -name '*.v' -print0 | sort -z)
  fi
  for file in "${files[@]}"; do
    name=${file#"$dir"/}
    grep -qxF "$name" <<< "$refused" && continue
    out=$("$program" -q +parseall "$file" 2>&1)
    if [ $? -ne 0 ] || grep -qiE "error" <<< "$out"; then continue; fi
    compare "$name" "$file"
  done
fi
echo "$compared compared"
exit $fail
