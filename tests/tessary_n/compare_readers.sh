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

# The differences the readers are meant to have, each reader doing what it
# is built to do:
#  - their preprocessors word their warnings apart ("Redefining macro: N"
#    and "Redefining macro: 'N' (file:line)"), and only the default one
#    reports "Skipping protected region": such lines are left out of both;
#  - the recursive-descent lexer keeps the blank that ends an escaped name
#    which needs its backslash (\blk.0 ): the blank is left out;
#  - the default reader places what it reads from a macro's text in the
#    file "Macro NAME", the recursive-descent reader in the file that uses
#    the macro: lines that differ only so are the same.
normalized() {
  grep -vE '^warning: .*(Redefining macro|Skipping protected region)' | sed -E 's/(\\[^ ]+) /\1/g'
}
same_but_macro_files() {
  [ "$(wc -l <<< "$1")" = "$(wc -l <<< "$2")" ] || return 1
  paste -d $'\x1f' <(echo "$1") <(echo "$2") | awk -F $'\x1f' '
    $1 == $2 { next }
    {
      a = $1; b = $2
      if (match(a, /^\(W-?[0-9]+\) +Macro [A-Za-z0-9_$]+, line /) == 0) exit 1
      head = substr(a, 1, index(a, "Macro ") - 1)
      rest = substr(a, RLENGTH + 1)
      if (substr(b, 1, length(head)) != head) exit 1
      tail = substr(b, length(head) + 1)
      at = index(tail, ", line ")
      if (at == 0 || substr(tail, at + 7) != rest) exit 1
    }'
}
compare() {  # label, then the arguments before the reader option
  local label=$1
  shift
  local a b
  a=$("$printer" -q +parseall "$@" 2>&1 | normalized; echo "status ${PIPESTATUS[0]}")
  b=$("$printer" -q +newparser "$@" 2>&1 | normalized; echo "status ${PIPESTATUS[0]}")
  if [ "$a" != "$b" ]; then
    echo "DIFF $label: design printed back"
    diff <(echo "$a") <(echo "$b") | head -20
    fail=1
    return
  fi
  a=$("$program" +parseall "$@" 2>&1 | normalized; echo "status ${PIPESTATUS[0]}")
  b=$("$program" +newparser "$@" 2>&1 | normalized; echo "status ${PIPESTATUS[0]}")
  if [ "$a" != "$b" ] && ! same_but_macro_files "$a" "$b"; then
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
