#!/usr/bin/env bash
# The layer check on small made-up trees: it fails on a circle of folders,
# direct or through others, naming an include of each step, and passes a
# tree of layers, which it prints from the ground floor up.
#   check_layers_test.sh <check_layers.sh>
set -u
check=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessary-layers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# case NAME EXPECTED-STATUS EXPECTED-OUTPUT FILE=TEXT...
case_() {
  local name=$1 status=$2 expected=$3
  shift 3
  local tree="$scratch/$name"
  mkdir -p "$tree"
  local file
  for file in "$@"; do
    mkdir -p "$tree/$(dirname "${file%%=*}")"
    printf '%b' "${file#*=}" > "$tree/${file%%=*}"
  done
  local out actual
  out=$("$check" "$tree" 2>&1)
  actual=$?
  if [ "$actual" != "$status" ] || [ "$out" != "$(printf '%b' "$expected")" ]; then
    echo "FAIL $name: status $actual (expected $status)"
    echo "--- output"
    echo "$out"
    echo "--- expected"
    printf '%b\n' "$expected"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

case_ direct 1 \
  'layers: a circle of folders:\n  a/ includes b/ (a/x.cpp:2)\n  b/ includes a/ (b/y.h:1)' \
  'a/x.cpp=#include <vector>\n#include "b/y.h"\n' \
  'b/y.h=#include "a/x.h"\n' \
  'a/x.h=\n'

case_ through-others 1 \
  'layers: a circle of folders:\n  a/ includes b/ (a/x.h:1)\n  b/ includes c/ (b/y.cpp:1)\n  c/ includes a/ (c/z.def:1)' \
  'a/x.h=#include "b/y.h"\n' \
  'b/y.cpp=#include "c/z.h"\n' \
  'b/y.h=\n' \
  'c/z.def=  #  include "a/x.h"\n' \
  'c/z.h=\n'

# Includes within a folder, of bare names, of system headers and from
# tests/ draw no arrow.
case_ layers 0 \
  'floor 0: c/\nfloor 1: b/\nfloor 2: a/\nlayers: no folder includes one that includes it back' \
  'a/x.cpp=#include "a/x.h"\n#include "b/y.h"\n#include "c/z.h"\n#include "local.h"\n#include <b/y.h>\n' \
  'a/x.h=\n' \
  'b/y.h=#include "c/z.h"\n' \
  'c/z.h=\n' \
  'tests/t.cpp=#include "a/x.h"\n' \
  'c/w.cpp=#include "tests/t.h"\n'

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
