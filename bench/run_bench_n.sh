#!/usr/bin/env bash
# Builds tessary_n and the design generator in Release, writes designs of
# the given sizes and reports for each the whole run of tessary_n (read,
# build the object model, copy the top instances, walk and check, the
# report discarded): lines per second of CPU time (best of three runs) and
# peak memory per source line (resident set, the source text included),
# against the aims of 1 M lines per second and 600 bytes per line.
#
#   bench/run_bench_n.sh [--newparser] [build-dir [lines ...]]
#
# With --newparser the design is read by the recursive-descent reader.
# The default sizes double, so a growing time per line shows as a falling
# lines/s column. Exits 1 when a run fails or reports an error.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
reader=()
if [ "${1:-}" = --newparser ]; then
  reader=(+newparser)
  shift
fi
build=${1:-$root/build-bench}
[ $# -gt 0 ] && shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(500000 1000000 2000000)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target tessary_n gen_design run_timed > /dev/null
program="$build/tessary_n/tessary_n"

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary_n-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%10s %11s %8s %8s %11s %10s %11s %s\n' lines bytes cpu_s wall_s lines/s peak_MB bytes/line aims
for n in "${sizes[@]}"; do
  design="$work/design_$n.v"
  "$build/bench/gen_design" "$n" "$design" > /dev/null
  lines=$(wc -l < "$design")
  bytes=$(wc -c < "$design")
  if ! "$program" "${reader[@]}" "$design" > "$work/out" 2>&1; then
    echo "$program failed on $design:" >&2
    head "$work/out" >&2
    exit 1
  fi
  best_cpu=""
  best_wall=""
  peak=0
  for run in 1 2 3; do
    "$build/bench/run_timed" "$work/time" "$program" "${reader[@]}" "$design" > /dev/null
    read -r user sys wall rss < "$work/time"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.6f", u + s }')
    if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
      best_cpu=$cpu
      best_wall=$wall
    fi
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  awk -v n="$lines" -v b="$bytes" -v c="$best_cpu" -v w="$best_wall" -v k="$peak" 'BEGIN {
    if (c <= 0) c = 0.001
    rate = n / c
    per = k * 1024 / n
    aims = (rate >= 1e6 ? "speed met" : "speed below") ", " (per <= 600 ? "memory met" : "memory above")
    printf "%10d %11d %8.3f %8.3f %11.0f %10.1f %11.1f %s\n", n, b, c, w, rate, k / 1024, per, aims
  }'
done
