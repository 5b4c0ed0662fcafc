#!/usr/bin/env bash
# Builds the fuzz targets (clang, -DTESSARY_FUZZ=ON, in build-fuzz/) and runs
# each for a while from the seeds of tests/ and the inputs it kept before.
#
#   tools/fuzz/run.sh [-t seconds] [-j] [-w workers] [target ...]
#
# -t: time per target (default 60); -j: run the targets side by side instead
# of one after the other; -w: fuzzers per target (default 1, one core each),
# sharing the target's corpus. Targets: frontend, cmdline, memimage (of
# tessary) and tessary_n (of the second program); default all four, and only
# the named ones are built. Inputs that found something go to
# build-fuzz/findings/<target>/; the corpus grows in build-fuzz/corpus/.
# TESSARY_FUZZ_BUILD names another build directory than build-fuzz.
# Exits 1 when a target found something.
set -u
cd "$(dirname "$0")/../.."
seconds=60
parallel=0
workers=1
while getopts "t:jw:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=1 ;;
    w) workers=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(frontend cmdline memimage tessary_n)

build=${TESSARY_FUZZ_BUILD:-build-fuzz}
if [ ! -f $build/CMakeCache.txt ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_FUZZ=ON > /dev/null || exit 1
fi
cmake --build $build -j 4 --target "${targets[@]/#/tessary_fuzz_}" > $build/fuzz-build.log 2>&1 || {
  cat $build/fuzz-build.log
  exit 1
}
tools/fuzz/seeds.sh . $build/seeds

run_one() {
  local t=$1
  mkdir -p $build/corpus/$t $build/findings/$t
  # The harness judges each input itself (1 s of CPU time, 2 GB of memory);
  # the fuzzer's own timeout only catches a harness that is stuck, and its
  # memory watch is off: its thread would not be there in the children.
  # Leaks are looked for afterwards, over every input the corpus kept. The
  # workers read each other's new inputs from the corpus as they go.
  local w pids=() status=0
  rm -f $build/fuzz-$t-w*.log
  for w in $(seq "$workers"); do
    TESSARY_FUZZ_LEAKS=0 $build/fuzz/tessary_fuzz_$t -max_len=65536 -timeout=120 -rss_limit_mb=0 -print_final_stats=1 \
      -max_total_time="$seconds" -artifact_prefix=$build/findings/$t/ -dict=$build/seeds/$t.dict \
      $build/corpus/$t $build/seeds/$t > $build/fuzz-$t-w$w.log 2>&1 &
    pids+=($!)
  done
  for w in "${pids[@]}"; do
    wait "$w"
    local s=$?
    [ $s -eq 0 ] || [ $status -ne 0 ] || status=$s
  done
  local execs rate
  execs=$(cat $build/fuzz-$t-w*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' |
    awk '{ n += $1 } END { print n }')
  rate=$(cat $build/fuzz-$t-w*.log | grep -o 'stat::average_exec_per_sec: *[0-9]*' | grep -o '[0-9]*$' |
    awk '{ n += $1 } END { print n }')
  # 72: stopped by an interrupt, with what it had found so far.
  if [ $status -eq 0 ] || [ $status -eq 72 ]; then
    TESSARY_FUZZ_LEAKS=1 $build/fuzz/tessary_fuzz_$t -max_len=65536 -timeout=120 -rss_limit_mb=0 -runs=0 \
      -artifact_prefix=$build/findings/$t/ $build/corpus/$t $build/seeds/$t > $build/fuzz-$t-leaks.log 2>&1
    if [ $? -ne 0 ]; then
      echo "fuzz $t: FOUND a leak, see $build/fuzz-$t-leaks.log and $build/findings/$t/"
      grep -E '==tessary-fuzz==|ERROR|SUMMARY' $build/fuzz-$t-leaks.log | head -n 10
      return 1
    fi
    echo "fuzz $t: ${seconds} s x $workers, ${execs:-?} inputs, ${rate:-?}/s, $(ls $build/corpus/$t | wc -l) kept, nothing found"
    return 0
  fi
  echo "fuzz $t: FOUND a problem (status $status), see $build/fuzz-$t-w*.log and $build/findings/$t/"
  grep -hE '==tessary-fuzz==|ERROR|SUMMARY' $build/fuzz-$t-w*.log | head -n 10
  return 1
}

fail=0
if [ $parallel = 1 ]; then
  pids=()
  for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || fail=1; done
else
  for t in "${targets[@]}"; do run_one "$t" || fail=1; done
fi
exit $fail
