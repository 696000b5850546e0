#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for SECONDS (default 600), seeded with the example
# inputs and the stored regressions. TARGET is "input" (the reader, the
# default) or "whole-run" (the whole analysis of inputs within a bound of
# increments and iterations; a status 999 or a value that is not a finite
# number in an output counts as a crash). Inputs that crash it are written to
# fuzz-artifacts/; copy each into tests/fuzz/regressions/ once the fault is
# mended.
#   tools/fuzz.sh [SECONDS] [TARGET] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
target=${2:-input}
jobs=${3:-1}
case "$target" in
  input) binary=ravok_input_fuzzer ;;
  whole-run) binary=ravok_whole_run_fuzzer ;;
  *) echo "unknown target $target (input or whole-run)" >&2; exit 64 ;;
esac
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRAVOK_SANITIZE=ON -DRAVOK_BUILD_FUZZ=ON -DRAVOK_BUILD_TESTS=OFF -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "$binary"
mkdir -p "fuzz-corpus-work/$target" fuzz-artifacts
parallel=()
# Several processes go on past a crash, each kept in fuzz-artifacts/.
[ "$jobs" -gt 1 ] && parallel=(-fork="$jobs" -ignore_crashes=1)
build-fuzz/"$binary" -max_total_time="$seconds" -max_len=20000 -timeout=10 "${parallel[@]}" \
  -artifact_prefix=fuzz-artifacts/ "fuzz-corpus-work/$target" examples tests/fuzz/regressions
