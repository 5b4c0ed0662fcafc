#!/usr/bin/env bash
# Writes modules of one shape at three sizes, each twice the last, checks
# each with tessary -q and prints the CPU time (best of three) and the ratio
# to the size before: about 2 where the check grows with the module, about 4
# where it grows with its square.
#
#   bench/scaling.sh [build-dir [n]]      (n: the smallest size, default 8000)
#
# Shapes: processes (one always block per register), wires (one continuous
# assignment per wire), instances, bits-seq and bits-comb (a wide vector
# assigned bit by bit in one clocked or combinational block), regs-comb (one
# combinational block assigning many registers), sensitivity (one long
# sensitivity list of names, every one read), sensitivity-bits (the same
# with the bits of one vector), chain-e1 and chain-e9 (one continuous
# assignment of a chain of additions, checked by editions 1 and 9, whose
# rule sets print some messages), repair (a misplaced always in a $display
# argument list before a case of many items: syntax-error repair) and
# hierarchy (a chain of nested modules, instance names of ten letters, listed by
# +hierarchy_to_stdout; the peak memory column is the one to watch: the
# listing itself grows with the square of the depth and is not kept).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
n0=${2:-8000}

# The editions' programs are made with the tests.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON > /dev/null
cmake --build "$build" -j 4 --target tessary tessary_e1 tessary_e9 run_timed > /dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-scaling.XXXXXX")
trap 'rm -rf "$work"' EXIT

generate() {
  awk -v shape="$1" -v n="$2" 'BEGIN {
    top = n - 1
    if (shape == "repair") {
      printf "module m(a);\n  input [15:0] a;\n  reg y;\n  initial $display(\"x\", always @(a)\n  case (a)\n"
      for (i = 1; i <= n; i++) printf "    %d: y = 1;\n", i
      printf "  endcase\nendmodule\n"
      exit
    }
    if (shape == "hierarchy") {
      u = sprintf("%10s", ""); gsub(/ /, "u", u)
      for (i = 0; i < n - 1; i++) printf "module m%d; m%d %s (); endmodule\n", i, i + 1, u
      printf "module m%d; endmodule\n", n - 1
      exit
    }
    if (shape == "instances") printf "module leaf(a, y);\n  input a;\n  output y;\n  assign y = ~a;\nendmodule\n"
    printf "module m(clk, a, y);\n  input clk;\n  input [%d:0] a;\n  output [%d:0] y;\n", top, top
    if (shape == "processes") {
      for (i = 0; i < n; i++) printf "  reg r%d;\n", i
      for (i = 0; i < n; i++) printf "  always @(posedge clk) r%d <= a[%d];\n", i, i
      printf "  assign y = r0;\n"
    } else if (shape == "wires") {
      for (i = 0; i < n; i++) printf "  wire w%d;\n  assign w%d = a[%d] ^ a[%d];\n", i, i, i, (i + 1) % n
      printf "  assign y = w0;\n"
    } else if (shape == "instances") {
      for (i = 0; i < n; i++) printf "  leaf u%d (.a(a[%d]), .y(y[%d]));\n", i, i, i
    } else if (shape == "bits-seq" || shape == "bits-comb") {
      printf "  reg [%d:0] y;\n", top
      printf shape == "bits-seq" ? "  always @(posedge clk) begin\n" : "  always @(a) begin\n"
      for (i = 0; i < n; i++) printf shape == "bits-seq" ? "    y[%d] <= a[%d];\n" : "    y[%d] = a[%d];\n", i, i
      printf "  end\n"
    } else if (shape == "regs-comb") {
      for (i = 0; i < n; i++) printf "  reg r%d;\n", i
      printf "  always @(a) begin\n"
      for (i = 0; i < n; i++) printf "    r%d = a[%d];\n", i, i
      printf "  end\n  assign y = r0;\n"
    } else if (shape == "sensitivity") {
      for (i = 0; i < n; i++) printf "  wire w%d;\n", i
      printf "  reg y;\n  always @(w0"
      for (i = 1; i < n; i++) printf " or w%d", i
      printf ")\n    y = w0"
      for (i = 1; i < n; i++) printf " ^ w%d", i
      printf ";\n"
    } else if (shape == "chain-e1" || shape == "chain-e9") {
      printf "  assign y = 1"
      for (i = 1; i < n; i++) printf " + 1"
      printf ";\n"
    } else if (shape == "sensitivity-bits") {
      printf "  reg y;\n  always @(a[0]", top
      for (i = 1; i < n; i++) printf " or a[%d]", i
      printf ")\n    y = a[0]"
      for (i = 1; i < n; i++) printf " ^ a[%d]", i
      printf ";\n"
    }
    printf "endmodule\n"
  }'
}

printf '%-16s %8s %8s %7s %9s\n' shape n cpu_s ratio peak_kb
for shape in processes wires instances bits-seq bits-comb regs-comb sensitivity sensitivity-bits chain-e1 chain-e9 \
             repair hierarchy; do
  program=$build/tessary
  options=()
  start=$n0
  case $shape in
    chain-e1) program=$build/editions/tessary_e1 ;;
    chain-e9) program=$build/editions/tessary_e9 ;;
    # The listing of a chain grows with the square of its depth.
    hierarchy) options=(+hierarchy_to_stdout); start=$((n0 / 4)) ;;
  esac
  previous=""
  for n in "$start" $((start * 2)) $((start * 4)); do
    generate "$shape" "$n" > "$work/m.v"
    best=""
    for run in 1 2 3; do
      "$build/bench/run_timed" "$work/time" "$program" -q "${options[@]+"${options[@]}"}" "$work/m.v" > /dev/null || true
      cpu=$(awk '{ printf "%.6f", $1 + $2 }' "$work/time")
      peak=$(awk '{ print $4 }' "$work/time")
      if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$cpu; fi
    done
    ratio=$(awk -v a="$best" -v b="$previous" 'BEGIN { if (b == "" || b + 0 < 0.0005) print "-"; else printf "%.1f", a / b }')
    printf '%-16s %8d %8.3f %7s %9s\n' "$shape" "$n" "$best" "$ratio" "$peak"
    previous=$best
  done
done
