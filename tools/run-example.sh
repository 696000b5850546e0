#!/usr/bin/env bash
# Builds the host and analyses one bundled example (three load cases of a
# pile in soft clay, with printed p-y curves), shows the end of the runtime
# message file, and ends by writing the example's results page (figures,
# summary table, status and warnings) and printing its path.
set -euo pipefail
cd "$(dirname "$0")/.."
example=${1:-examples/soil-softclay-3loads-us.dat}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ravok_cli
out=$(mktemp -d)
cp "$example" "$out/"
stem="$out/$(basename "${example%.*}")"
status=0
build/ravok run "$stem.dat" --json || status=$?
echo "---- runtime message file (last lines) ----"
tail -n 12 "$stem.msg"
echo "---- output files in $out ----"
ls -l "$out"
echo "---- results page ----"
PYTHONPATH="$PWD/python" /usr/bin/python3 -m ravok plot "$stem.plt" -o "$out/page"
exit 0
