#!/usr/bin/env bash
# Builds and runs every test: the normal build, the Release build that users
# and packagers run (and the verification manual through its host), the
# WebAssembly build (whose host must write the Release host's files), then
# the same tests under the address and
# undefined-behaviour sanitizers, the concurrent runs under the thread
# sanitizer, and checks the layout of the sources with clang-format and
# that every include of the engine points down its floors. Every
# build treats compiler warnings as errors. The Python package's tests run
# against the normal build's host; its API reference is built from its
# docstrings with warnings as errors, and `pip install` of the sources is
# tried offline into a fresh prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

echo "== layout (clang-format)"
files=$(git ls-files '*.cpp' '*.h' '*.c' 2>/dev/null || find engine cli tests bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files
echo "== layout (includes point down the floors of engine/)"
bash tools/check_layers.sh

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVOK_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Python package (pytest, headless Chromium)"
RAVOK_CLI="$PWD/build/ravok" PYTHONPATH="$PWD/build/python" \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider tests/python

echo "== API reference of the Python package (Sphinx, numpydoc, warnings as errors)"
PYTHONPATH="$PWD/build/python" /usr/bin/python3 -m sphinx -W --keep-going -q -b html \
  docs/python build/docs-python

echo "== pip install --no-build-isolation (offline, fresh prefix)"
bash tests/install/check_pip_install.sh . "$jobs"

echo "== release build"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAVOK_WERROR=ON \
  -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs"

echo "== verification manual (ravok verify on the Release build)"
rm -rf build-release/verification
set +e
build-release/ravok verify --out build-release/verification >build-release/verification.log 2>&1
verify_code=$?
set -e
tail -n 1 build-release/verification.log
/usr/bin/python3 tools/verification/check_summary.py build-release/verification/verification.json \
  "$verify_code" || { cat build-release/verification.log; exit 1; }

echo "== WebAssembly build (Emscripten) against the release build, under Node.js"
# Debian's Emscripten finds its acorn module only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAVOK_WERROR=ON >/dev/null
cmake --build build-wasm -j "$jobs"
RAVOK_NATIVE_HOST=build-release/ravok RAVOK_WASM_BUILD=build-wasm node --test tests/wasm/

echo "== sanitizer build (address, undefined)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAVOK_SANITIZE=ON \
  -DRAVOK_WERROR=ON -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== thread sanitizer build (concurrent runs)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAVOK_SANITIZE_THREAD=ON \
  -DRAVOK_WERROR=ON -DRAVOK_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target ravok_tests ravok_cli
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/ravok_tests --gtest_filter='Batch.*:RgoRun.*'
