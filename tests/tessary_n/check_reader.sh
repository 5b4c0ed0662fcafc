#!/usr/bin/env bash
# Runs tessary_n's default reader over designs and fails on a syntax message,
# a crash or a sanitizer report: the designs of the shared corpus (each
# through its option file, from the corpus folder), or every Verilog file
# under tests/ on its own, broken ones included, where only a crash or a
# sanitizer report fails.
#
#   check_reader.sh <build-dir> corpus <corpus-dir> [option...]
#   check_reader.sh <build-dir> all-tests <source-dir> [option...]
#
# Options after the folder go to every run (+newparser for the other reader).
#
# Exits 77 (skipped) when the corpus folder is missing.
set -u
shopt -s nullglob
program="$(cd "$1" && pwd)/tessary_n/tessary_n"
mode=$2
dir=$3
shift 3
options=("$@")

fail=0
check() {
  local name=$1 syntax_allowed=$2
  shift 2
  local out status problem=""
  out=$("$@" 2>&1)
  status=$?
  if grep -qE "runtime error:|ERROR: [A-Za-z]*Sanitizer" <<< "$out"; then
    problem="sanitizer report"
  elif [ "$status" -ge 128 ] || [ "$status" -gt 1 ]; then
    problem="exit status $status"
  elif [ "$syntax_allowed" = 0 ] && grep -qE "Syntax error|Parser stack overflow" <<< "$out"; then
    problem="syntax message"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    head -5 <<< "$out"
    fail=1
  fi
}

case $mode in
  corpus)
    if [ ! -d "$dir" ]; then
      echo "skipped: no corpus folder at $dir"
      exit 77
    fi
    cd "$dir" || exit 1
    for file in *.f; do check "$file" 0 "$program" -q "${options[@]}" -f "$file"; done
    ;;
  all-tests)
    while IFS= read -r -d '' file; do
      check "$file" 1 "$program" -q "${options[@]}" "$file"
    done < <(find "$dir/tests" -name '*.v' -print0 | sort -z)
    ;;
  *)
    echo "usage: check_reader.sh <build-dir> corpus|all-tests <dir>" >&2
    exit 2
    ;;
esac
exit $fail
