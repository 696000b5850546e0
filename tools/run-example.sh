#!/usr/bin/env bash
# Builds the host and analyses one bundled example, then shows the end of the
# runtime message file.
set -euo pipefail
cd "$(dirname "$0")/.."
example=${1:-examples/soil-softclay-us.dat}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ravok_cli
out=$(mktemp -d)
cp "$example" "$out/"
status=0
build/ravok run "$out/$(basename "$example")" || status=$?
echo "---- runtime message file (last lines) ----"
tail -n 12 "$out/$(basename "${example%.*}").msg"
echo "---- output files in $out ----"
ls -l "$out"
exit 0
