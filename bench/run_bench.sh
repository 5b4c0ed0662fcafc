#!/usr/bin/env bash
# Builds tessary and the design generator in Release, writes designs of the
# given sizes and reports, for each and for each stage, the throughput (lines
# and megabytes per second of CPU time, best of five runs) and the peak
# memory per source line (resident set, the source text included):
#   build       reads the design and builds it in memory (front_bench build);
#   resolve     adds resolution (front_bench resolve);
#   check       the whole check, tessary -q, its report discarded (every line
#               is still written and flushed on its own, to /dev/null);
#   check-file  the same with the report written to a new file, which adds
#               the file system's time for the report to the check's own.
#
#   bench/run_bench.sh [build-dir [lines ...]]
#
# The default sizes double, so a growing time per line shows as a falling
# lines/s column.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
[ $# -gt 0 ] && shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(500000 1000000 2000000)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target tessary gen_design front_bench run_timed > /dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%-10s %10s %11s %8s %8s %11s %8s %10s %11s\n' stage lines bytes cpu_s wall_s lines/s MB/s peak_MB bytes/line
for n in "${sizes[@]}"; do
  design="$work/design_$n.v"
  "$build/bench/gen_design" "$n" "$design" > /dev/null
  lines=$(wc -l < "$design")
  bytes=$(wc -c < "$design")
  for stage in build resolve check check-file; do
    case $stage in
      check*) program=("$build/tessary") ;;
      *) program=("$build/bench/front_bench" "$stage") ;;
    esac
    # One run whose report is kept, to see that the design checks cleanly.
    "${program[@]}" -q "$design" > "$work/out" || {
      echo "${program[*]} failed on $design:" >&2
      cat "$work/out" >&2
      exit 1
    }
    if grep -q '^(E' "$work/out"; then
      echo "${program[*]} reported errors on $design:" >&2
      grep '^(E' "$work/out" | head >&2
      exit 1
    fi
    best_cpu=""
    best_wall=""
    peak=0
    for run in 1 2 3 4 5; do
      out=/dev/null
      if [ "$stage" = check-file ]; then
        out="$work/report"
        rm -f "$out"
      fi
      "$build/bench/run_timed" "$work/time" "${program[@]}" -q "$design" > "$out"
      read -r user sys wall rss < "$work/time"
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.6f", u + s }')
      if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
        best_cpu=$cpu
        best_wall=$wall
      fi
      [ "$rss" -gt "$peak" ] && peak=$rss
    done
  awk -v s="$stage" -v n="$lines" -v b="$bytes" -v c="$best_cpu" -v w="$best_wall" -v k="$peak" 'BEGIN {
    if (c <= 0) c = 0.001
    printf "%-10s %10d %11d %8.3f %8.3f %11.0f %8.1f %10.1f %11.1f\n", s, n, b, c, w, n / c, b / c / 1e6, k / 1024, k * 1024 / n
  }'
  done
done
