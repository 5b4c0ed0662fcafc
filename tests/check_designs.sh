#!/usr/bin/env bash
# Runs tessary over designs and fails on an internal error (of the tree or
# of the lint records), a crash or a syntax message: the valid fixtures and
# samples of the repository, or the designs of the shared corpus (each
# through its option file, from the corpus folder). In the third mode every
# Verilog file under tests/ is read on its own, broken ones included, and
# only an internal error or a crash fails. A sanitizer report always fails.
#
#   check_designs.sh <build-dir> fixtures <source-dir>
#   check_designs.sh <build-dir> corpus <corpus-dir>
#   check_designs.sh <build-dir> all-tests <source-dir>
#
# Exits 77 (skipped) when the corpus folder is missing.
set -u
shopt -s nullglob
program="$(cd "$1" && pwd)/tessary"
mode=$2
dir=$3

fail=0
syntax_allowed=0
# One run: its output and status are judged, never compared.
check() {
  local name=$1
  shift
  local out status
  out=$("$@" 2>&1)
  status=$?
  local problem=""
  if grep -qE "pliError|lintError" <<< "$out"; then
    problem="internal error"
  elif grep -qE "runtime error:|ERROR: [A-Za-z]*Sanitizer" <<< "$out"; then
    problem="sanitizer report"
  elif [ $syntax_allowed -eq 0 ] && grep -q '^(E36[3-6])' <<< "$out"; then
    problem="syntax message"
  elif [ $syntax_allowed -eq 0 ] && [ $status -ne 0 ] && [ $status -ne 8 ] && [ $status -ne 9 ]; then
    problem="exit status $status"
  elif [ $status -eq 1 ] || [ $status -ge 128 ]; then
    problem="exit status $status"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    grep -m 20 -E 'pliError|lintError|runtime error:|Sanitizer|^\(E36[3-6]\)|^File=' <<< "$out"
    fail=1
  else
    echo "ok   $name"
  fi
}

case $mode in
  fixtures)
    for f in "$dir"/tests/fixtures/parser/valid/*.v "$dir"/samples/*.v; do
      check "$(basename "$f")" "$program" -q "$f"
    done
    ;;
  all-tests)
    syntax_allowed=1
    # Sessions write dump files where they run: a scratch directory.
    dir=$(cd "$dir" && pwd)
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessary-designs.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    cd "$scratch" || exit 1
    while IFS= read -r f; do
      check "${f#"$dir"/}" "$program" -q "$f"
    done < <(find "$dir/tests" -name '*.v' | sort)
    ;;
  corpus)
    if [ ! -d "$dir" ]; then
      echo "skipped: no corpus at $dir"
      exit 77
    fi
    cd "$dir" || exit 1
    found=0
    for f in *.f; do
      [ -f "$f" ] || continue
      found=1
      check "${f%.f}" "$program" -q -f "$f"
    done
    if [ $found -eq 0 ]; then
      echo "skipped: no option files in $dir"
      exit 77
    fi
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
exit $fail
