#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for SECONDS (default 600), seeded with the example
# inputs and the stored regressions. TARGET is "input" (the reader, the
# default), "whole-run" (the whole analysis of inputs within a bound of
# increments and iterations; a status 999 or a value that is not a finite
# number in an output counts as a crash) or "model" (the input's JSON form
# converted both ways; a written text that does not read back to itself
# counts as a crash; seeded with the JSON forms of the examples and of the
# model corpus too). Inputs that crash it are written to fuzz-artifacts/;
# copy each into tests/fuzz/regressions/ once the fault is mended.
#   tools/fuzz.sh [SECONDS] [TARGET] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
target=${2:-input}
jobs=${3:-1}
case "$target" in
  input) binary=ravok_input_fuzzer ;;
  whole-run) binary=ravok_whole_run_fuzzer ;;
  model) binary=ravok_model_fuzzer ;;
  *) echo "unknown target $target (input, whole-run or model)" >&2; exit 64 ;;
esac
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRAVOK_SANITIZE=ON -DRAVOK_BUILD_FUZZ=ON -DRAVOK_BUILD_TESTS=OFF -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "$binary" ravok_cli
mkdir -p "fuzz-corpus-work/$target" fuzz-artifacts
seeds=(examples tests/fuzz/regressions)
max_len=20000
if [ "$target" = model ]; then
  max_len=40000  # the JSON form of the larger inputs
  mkdir -p fuzz-corpus-work/model-seeds
  for example in examples/*.dat tests/input/model-corpus/*.dat; do
    build-fuzz/ravok input to-json "$example" \
      -o "fuzz-corpus-work/model-seeds/$(basename "$example" .dat).json"
  done
  seeds+=(fuzz-corpus-work/model-seeds)
fi
parallel=()
# Several processes go on past a crash, each kept in fuzz-artifacts/.
[ "$jobs" -gt 1 ] && parallel=(-fork="$jobs" -ignore_crashes=1)
build-fuzz/"$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 "${parallel[@]}" \
  -artifact_prefix=fuzz-artifacts/ "fuzz-corpus-work/$target" "${seeds[@]}"
