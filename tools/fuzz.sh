#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for SECONDS (default 600), seeded with the example
# inputs and the stored regressions:
#   tools/fuzz.sh [SECONDS]         the input reader (ravok_input_fuzzer)
#   tools/fuzz.sh SECONDS model     the input's JSON form both ways and its
#                                   round trip (ravok_model_fuzzer), seeded
#                                   with the examples' JSON forms too
# Inputs that crash a target are written to fuzz-artifacts/; copy each into
# tests/fuzz/regressions/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
target=${2:-input}
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRAVOK_SANITIZE=ON -DRAVOK_BUILD_FUZZ=ON -DRAVOK_BUILD_TESTS=OFF -DRAVOK_BUILD_BENCH=OFF >/dev/null
mkdir -p fuzz-corpus-work fuzz-artifacts
seeds=(examples tests/fuzz/regressions)
if [ "$target" = model ]; then
  cmake --build build-fuzz --target ravok_model_fuzzer ravok_cli
  mkdir -p fuzz-corpus-model fuzz-seeds-model
  for example in examples/*.dat tests/input/model-corpus/*.dat; do
    build-fuzz/ravok input to-json "$example" -o "fuzz-seeds-model/$(basename "$example" .dat).json"
  done
  build-fuzz/ravok_model_fuzzer -max_total_time="$seconds" -max_len=40000 -timeout=10 \
    -artifact_prefix=fuzz-artifacts/ fuzz-corpus-model fuzz-seeds-model "${seeds[@]}"
else
  cmake --build build-fuzz --target ravok_input_fuzzer
  build-fuzz/ravok_input_fuzzer -max_total_time="$seconds" -max_len=20000 -timeout=10 \
    -artifact_prefix=fuzz-artifacts/ fuzz-corpus-work "${seeds[@]}"
fi
