#!/usr/bin/env bash
# Regenerates the reviewed report (.out) and plot (.plt) files of every input
# in tests/golden from the current engine, then shows what changed. Review
# every change before committing it: the golden test compares them byte for
# byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target ravok_tests
RAVOK_UPDATE_GOLDENS=1 "$build/tests/ravok_tests" --gtest_filter='Golden.ReportAndPlotFilesMatch'
"$build/tests/ravok_tests" --gtest_filter='Golden.*'
git status --short tests/golden || true
git diff --stat tests/golden || true
