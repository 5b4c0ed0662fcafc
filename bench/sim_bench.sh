#!/usr/bin/env bash
# Times tessary's simulation against Icarus Verilog's vvp on the same
# statements: each bench/sim/<name>.session.v is an interactive session for
# tessary, <name>.v the same statements in an initial block for vvp. Prints,
# per case, the best CPU time of three runs of each, the ratio and the peak
# memory; vvp's columns are blank when iverilog is not installed.
#
#   bench/sim_bench.sh [build-dir]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target tessary run_timed > /dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-sim-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# best-of-three CPU seconds and the peak KB of a command, as "cpu peak".
best_of_three() {
  local best="" peak=0 user sys wall rss cpu
  for run in 1 2 3; do
    "$build/bench/run_timed" "$work/time" "$@" > "$work/out"
    read -r user sys wall rss < "$work/time"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
    if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$cpu; fi
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  echo "$best $peak"
}

have_vvp=0
command -v iverilog > /dev/null && command -v vvp > /dev/null && have_vvp=1

printf '%-8s %12s %10s %10s %10s %8s\n' case tessary_s peak_MB vvp_s peak_MB speedup
for session in "$root"/bench/sim/*.session.v; do
  name=$(basename "$session" .session.v)
  read -r t_cpu t_peak < <(best_of_three "$build/tessary" -q "$session")
  grep -q '^(E' "$work/out" && { echo "tessary reported errors on $session" >&2; cat "$work/out" >&2; exit 1; }
  t_result=$(grep -v 'simulation events\|^CPU time\|^$' "$work/out" || true)
  v_cpu="" v_peak="" ratio=""
  if [ "$have_vvp" = 1 ]; then
    iverilog -o "$work/$name.vvp" "$root/bench/sim/$name.v"
    read -r v_cpu v_peak < <(best_of_three vvp -n "$work/$name.vvp")
    # Both must have computed the same.
    if [ "$(cat "$work/out")" != "$t_result" ]; then
      echo "$name: tessary printed '$t_result', vvp '$(cat "$work/out")'" >&2
      exit 1
    fi
    ratio=$(awk -v a="$v_cpu" -v b="$t_cpu" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    v_peak=$(awk -v k="$v_peak" 'BEGIN { printf "%.1f", k / 1024 }')
  fi
  printf '%-8s %12s %10.1f %10s %10s %8s\n' "$name" "$t_cpu" "$(awk -v k="$t_peak" 'BEGIN { print k / 1024 }')" \
    "$v_cpu" "$v_peak" "$ratio"
done
