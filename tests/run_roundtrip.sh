#!/usr/bin/env bash
# Round trip of the formatted design database: the text that `tessary -L`
# writes for a design, read again by `tessary -L`, must come out the same,
# with no message that the first run did not give.
#
#   run_roundtrip.sh <build-dir> <design>...
#
# A design is a Verilog file, an option file NAME.f (run from its own
# directory, as the corpus expects) or a directory (every *.v and *.f under
# it). A design that defines a module or primitive must come back with at
# least one. Messages are compared by number; 418 (two modules in one file)
# is left out, since the second run reads every unit from one file.
# Exit status: 0 when every design passes, 1 otherwise, 77 when there is
# no design to read.
set -u
build=$(cd "$1" && pwd)
shift
program="$build/tessary"
if [ ! -x "$program" ]; then
  echo "no program $program" >&2
  exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessary-roundtrip.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

designs=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    while IFS= read -r f; do designs+=("$f"); done < <(find "$arg" -type f \( -name '*.v' -o -name '*.f' \) | sort)
  elif [ -f "$arg" ]; then
    designs+=("$arg")
  else
    echo "skipped: $arg is missing"
  fi
done
if [ ${#designs[@]} -eq 0 ]; then
  echo "skipped: no design to read"
  exit 77
fi

message_pattern='^\([A-Z][0-9]+\) '

# The numbers of the messages of a run, one per line, without 418.
message_numbers() {
  grep -E "$message_pattern" "$1" | sed -E 's/^\([A-Z]([0-9]+)\).*/\1/' | grep -vx 418 | sort -u
}

failures=0
index=0
for design in "${designs[@]}"; do
  index=$((index + 1))
  dir=$(cd "$(dirname "$design")" && pwd)
  base=$(basename "$design")
  first="$scratch/$index.first"
  second="$scratch/$index.second"
  if [[ "$base" == *.f ]]; then
    (cd "$dir" && "$program" -L -f "$base") > "$first.out" 2>&1 < /dev/null
    expect_units=1
  else
    (cd "$dir" && "$program" -L "$base") > "$first.out" 2>&1 < /dev/null
    expect_units=0
    grep -Eq '^[[:space:]]*(module|macromodule|primitive)[[:space:]]' "$design" && expect_units=1
  fi
  grep -Ev "$message_pattern" "$first.out" > "$first.v"
  if [ "$expect_units" = 1 ] && ! grep -Eq '^end(module|primitive) //' "$first.v"; then
    echo "FAIL $design: -L wrote no module or primitive"
    failures=$((failures + 1))
    continue
  fi
  (cd "$scratch" && "$program" -L "$index.first.v") > "$second.out" 2>&1 < /dev/null
  grep -Ev "$message_pattern" "$second.out" > "$second.v"
  if ! diff -u "$first.v" "$second.v" > "$scratch/$index.diff"; then
    echo "FAIL $design: the text read back differs"
    head -n 40 "$scratch/$index.diff"
    failures=$((failures + 1))
    continue
  fi
  new_messages=$(comm -13 <(message_numbers "$first.out") <(message_numbers "$second.out"))
  if [ -n "$new_messages" ]; then
    echo "FAIL $design: messages only in the second run: $(echo $new_messages)"
    grep -E "$message_pattern" "$second.out" | head -n 20
    failures=$((failures + 1))
    continue
  fi
  echo "ok   $design"
done

echo "$((${#designs[@]} - failures)) of ${#designs[@]} designs read back the same"
[ "$failures" -eq 0 ]
