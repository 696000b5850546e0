#!/usr/bin/env bash
# Builds the input-reader fuzz target with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs it for SECONDS (default 600),
# seeded with the example inputs and the stored regressions. Inputs that
# crash it are written to fuzz-artifacts/; copy each into
# tests/fuzz/regressions/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRAVOK_SANITIZE=ON -DRAVOK_BUILD_FUZZ=ON -DRAVOK_BUILD_TESTS=OFF -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target ravok_input_fuzzer
mkdir -p fuzz-corpus-work fuzz-artifacts
build-fuzz/ravok_input_fuzzer -max_total_time="$seconds" -max_len=20000 -timeout=10 \
  -artifact_prefix=fuzz-artifacts/ fuzz-corpus-work examples tests/fuzz/regressions
