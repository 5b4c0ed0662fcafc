#!/usr/bin/env bash
# Runs one end-to-end case and compares standard output, standard error and
# the exit status with the case's golden files.
#
#   run_e2e.sh <build-dir> <case-dir>
#
# A case directory holds:
#   args             one command-line argument per line (optional)
#   bin              the program to run, relative to the build directory
#                    (optional; default "tessary")
#   run.sh           instead of args: a script run with $TESSARY set to the
#                    program and $TESSARY_TESTS to the tests directory, for
#                    cases that need more than one command
#   expected.stdout  expected standard output (missing means empty)
#   expected.stderr  expected standard error (missing means empty)
#   expected.status  expected exit status
#   skip-under-sanitizer  the case cannot run in a sanitizer build (it limits
#                    the memory the program may map); it is skipped there
# A run.sh that cannot test here (for instance as root, whom no file
# permission stops) writes the reason to a file "skipped": the case is then
# skipped with that line.
# and any fixture files. The case runs in a scratch copy of its directory.
# With TESSARY_UPDATE_GOLDEN=1 the golden files are rewritten instead.
set -u
# A case that is not there must stop the run: an empty case directory
# would copy the whole file system into the scratch directory.
build=$(cd "$1" && pwd) || { echo "no build directory $1" >&2; exit 1; }
tests_dir=$(cd "$(dirname "$0")" && pwd)
case_dir=$(cd "$2" && pwd) || { echo "no case directory $2" >&2; exit 1; }

if [ -f "$case_dir/skip-under-sanitizer" ] && [ "${TESSARY_SANITIZED:-0}" = 1 ]; then
  echo "skipped in a sanitizer build"
  exit 77
fi

bin=tessary
[ -f "$case_dir/bin" ] && bin=$(head -n1 "$case_dir/bin")
program="$build/$bin"
if [ ! -x "$program" ]; then
  echo "no program $program" >&2
  exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessary-e2e.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -R "$case_dir/." "$scratch/"
cd "$scratch" || exit 1

args=()
if [ -f args ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < args
fi

if [ -f run.sh ]; then
  TESSARY="$program" TESSARY_TESTS="$tests_dir" bash ./run.sh > actual.stdout 2> actual.stderr
  status=$?
else
  "$program" "${args[@]+"${args[@]}"}" > actual.stdout 2> actual.stderr < /dev/null
  status=$?
fi
echo "$status" > actual.status
if [ -f skipped ]; then
  echo "skipped: $(head -n1 skipped)"
  exit 77
fi

# Mask only what changes from run to run.
mask() {
  sed -E \
    -e 's/^Linked on [A-Z][a-z]{2} [0-9]{1,2} [0-9]{4}$/Linked on <DATE>/' \
    -e 's/^CPU time: [0-9-]+ secs to compile \+ [0-9-]+ secs to link \+ [0-9-]+ secs in simulation$/CPU time: <T> secs to compile + <T> secs to link + <T> secs in simulation/' \
    -e "s#${scratch}#<CASE>#g" \
    -e 's#/tmp/tessary[A-Za-z0-9]{6}#<TMP>#g' \
    "$1"
}

fail=0
for stream in stdout stderr status; do
  mask "actual.$stream" > "masked.$stream"
  expected="$case_dir/expected.$stream"
  if [ "${TESSARY_UPDATE_GOLDEN:-0}" = 1 ]; then
    if [ "$stream" = status ] || [ -s "masked.$stream" ]; then
      cp "masked.$stream" "$expected"
    else
      rm -f "$expected"
    fi
    continue
  fi
  if [ -f "$expected" ]; then
    if ! diff -u "$expected" "masked.$stream" > "diff.$stream"; then
      echo "--- $stream differs:"
      cat "diff.$stream"
      fail=1
    fi
  elif [ -s "masked.$stream" ]; then
    echo "--- unexpected $stream:"
    cat "masked.$stream"
    fail=1
  fi
done
exit $fail
