#!/usr/bin/env bash
# Runs tessary over each design of the shared corpus and compares the error
# lines it reports with the errors the corpus is known to hold: the one
# undefined module of des, and none in the others. The hierarchical names
# of fpu's test bench are reported as undefined dotted variables, each of
# them a name under the test bench's top "test".
#
#   check_corpus_errors.sh <build-dir> <corpus-dir>
#
# Exits 77 (skipped) when the corpus folder is missing.
set -u
program="$(cd "$1" && pwd)/tessary"
corpus=$2
if [ ! -d "$corpus" ]; then
  echo "skipped: no corpus at $corpus"
  exit 77
fi
cd "$corpus" || exit 1

expected_errors() {
  case $1 in
    des) echo '(E97)   des/des.v, line  69: Undefined module or primitive: key_sel u1 (...);' ;;
  esac
}

fail=0
for design in ac97 aes_core des fpu ps2 sasc; do
  if [ ! -f "$design.f" ]; then
    echo "skipped: no $design.f in $corpus"
    exit 77
  fi
  out=$("$program" -q -f "$design.f" 2>&1)
  errors=$(grep -E '^\((E|F)[0-9]+\)' <<< "$out")
  want=$(expected_errors "$design")
  if [ "$errors" != "$want" ]; then
    echo "FAIL $design: errors differ"
    diff <(echo "$want") <(echo "$errors")
    fail=1
    continue
  fi
  if [ "$design" = fpu ]; then
    dotted=$(grep -E '^\(W629\)' <<< "$out")
    if [ -z "$dotted" ] || grep -qvE ': Undefined dotted variable: test\.' <<< "$dotted"; then
      echo "FAIL fpu: the test-bench names are not reported as undefined dotted variables"
      echo "$dotted"
      fail=1
      continue
    fi
  fi
  echo "ok   $design"
done
exit $fail
