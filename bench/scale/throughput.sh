#!/usr/bin/env bash
# Throughput of many small analyses on this machine, measured as whole
# processes with hyperfine (Debian's package: apt-get install hyperfine):
# `ravok batch -j 2` over 200 inputs against one `ravok run` process per
# input, then (Python) run_many against a loop of run, and a Dask
# LocalCluster of two workers against run_many.
# Usage: bench/scale/throughput.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-release}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 bench/scale/make_inputs.py "$work" 200
cd "$work"
echo "== ravok batch -j 2 (A) against one ravok run per input (B), 200 inputs"
command -v hyperfine >/dev/null || { echo "hyperfine is needed: apt-get install hyperfine" >&2; exit 69; }
hyperfine --warmup 1 --runs 5 -N \
  "$build/ravok batch -j 2 --manifest manifest.txt" \
  "sh -c 'for f in case*.dat; do $build/ravok run \$f >/dev/null; done'"
cd "$OLDPWD"
echo "== Python: run_many, a loop of run, a LocalCluster"
PYTHONPATH="$build/python" /usr/bin/python3 bench/scale/throughput.py "$work"
