#!/usr/bin/env bash
# Reads every valid Verilog file under tests/ with the recursive-descent
# reader (+newparser) and fails on any error line, a crash or a sanitizer
# report. A file is valid when the table-driven reader, with +parseall so
# that it reads specify blocks too, reports no error on it and ends with
# status 0; the broken fixtures are left to the syntax-message tests.
#
#   check_newparser.sh <build-dir> <source-dir>
set -u
program="$(cd "$1" && pwd)/tessary_n/tessary_n"
dir=$2

# Files the table-driven reader takes that the recursive-descent reader
# refuses, each with the line of its first error and what it refuses there:
# no Verilog-1995, or a form the reader's grammar does not read.
declare -A refused=(
  [tests/e2e/rdlex/ifdef-open-at-end/t.v]="2:an \`ifdef left open at the end of the file"
  [tests/e2e/rdlex/table-nul-character/t.v]="7:a NUL character in a table"
  [tests/e2e/resolve/declarations/declarations.v]="4:a net delay of four values"
  [tests/e2e/tessary_n/reader-unimplemented/a.v]="3:a specparam outside a specify block"
  [tests/fixtures/frontend/lexical.v]="9:an edge list outside a timing check"
  [tests/fixtures/lumbra/valid/declarations.v]="34:a specparam outside a specify block"
  [tests/fixtures/lumbra/valid/expressions.v]="19:the real number 1. without a fraction"
  [tests/fixtures/lumbra/valid/instances.v]="34:a min:typ:max parameter value"
  [tests/fixtures/lumbra/valid/specify.v]="20:an edge list before a path's input"
  [tests/fixtures/lumbra/valid/statements.v]="10:a null statement as a process"
  [tests/fixtures/parser/valid/declarations.v]="43:a specparam outside a specify block"
  [tests/fixtures/parser/valid/specify.v]="19:a hierarchical name as a path terminal"
)

fail=0 read=0
while IFS= read -r -d '' file; do
  name=${file#"$dir"/}
  out=$("$program" -q +parseall "$file" 2>&1)
  status=$?
  if [ $status -ne 0 ] || grep -qiE "error" <<< "$out"; then
    continue
  fi
  if [ -n "${refused[$name]:-}" ]; then
    # The refusal itself must stay, at its line: a reader that took the
    # form, or refused something else, would pass unseen.
    line=${refused[$name]%%:*}
    out=$("$program" -q +newparser "$file" 2>&1)
    first=$(grep -m1 -iE "error" <<< "$out")
    if [[ "$first" == *"line $line:"* ]]; then
      echo "refused $name: ${refused[$name]#*:}"
    else
      echo "FAIL $name: not refused at line $line (${refused[$name]#*:}): ${first:-no error}"
      fail=1
    fi
    continue
  fi
  read=$((read + 1))
  out=$("$program" -q +newparser "$file" 2>&1)
  status=$?
  problem=""
  if grep -qE "runtime error:|ERROR: [A-Za-z]*Sanitizer" <<< "$out"; then
    problem="sanitizer report"
  elif grep -qiE "error" <<< "$out"; then
    problem="error message"
  elif [ $status -ne 0 ]; then
    problem="exit status $status"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    head -5 <<< "$out"
    fail=1
  fi
done < <(find "$dir/tests" -name '*.v' -type f -print0 | sort -z)
echo "$read valid files read"
# A selection that found nothing would pass for any reader.
[ $read -gt 0 ] || fail=1
exit $fail
