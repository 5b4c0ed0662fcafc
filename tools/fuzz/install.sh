#!/usr/bin/env bash
# Makes sure clang 14 and its libFuzzer runtime are there, installing the
# Debian packages when they are missing and this user may. Exits 1, with the
# reason on standard output, when the tools cannot be had.
set -u
have_tools() {
  command -v clang++-14 > /dev/null 2>&1 &&
    ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1
}
have_tools && exit 0
if [ "$(id -u)" != 0 ] || ! command -v apt-get > /dev/null 2>&1; then
  echo "clang-14 or libclang-rt-14-dev is missing and cannot be installed here (needs root and apt-get)"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update -qq && apt-get install -y -qq clang-14 libclang-rt-14-dev; } > /tmp/tessary-fuzz-install.log 2>&1; then
  echo "installing clang-14 and libclang-rt-14-dev failed (see /tmp/tessary-fuzz-install.log)"
  exit 1
fi
have_tools || { echo "clang-14 installed but its libFuzzer runtime is not found"; exit 1; }
