#!/usr/bin/env bash
# Installs what building and testing need, when it is missing: a C++20
# compiler, CMake, Ninja, GoogleTest, Google Benchmark, nlohmann-json,
# clang-format, a decimal-comma locale (de_DE.UTF-8) for the test that reads
# input under one, and for the Python package and its tests Debian's
# python3 with NumPy, matplotlib (and Pillow), jsonschema and pytest,
# Chromium (the results page is checked in a headless browser); pip,
# setuptools and wheel, which install the package from the sources, Sphinx
# with numpydoc, which build its API reference, and pkg-config and readelf,
# which check the installed tree; and for the WebAssembly build Debian's
# Emscripten (with its acorn module for Node.js) and fast_float (header
# only).
set -euo pipefail
need=()
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v ninja >/dev/null 2>&1 || need+=(ninja-build)
command -v clang-format >/dev/null 2>&1 || need+=(clang-format)
command -v pkg-config >/dev/null 2>&1 || need+=(pkgconf)
command -v readelf >/dev/null 2>&1 || need+=(binutils)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
[ -f /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
[ -f /usr/include/pybind11/pybind11.h ] || need+=(pybind11-dev)
[ -f /usr/include/python3.11/Python.h ] || ls /usr/include/python3*/Python.h >/dev/null 2>&1 || need+=(python3-dev)
# Debian's interpreter by its full path: another python3 may come first on
# the PATH without these modules.
for module in numpy:python3-numpy matplotlib:python3-matplotlib jsonschema:python3-jsonschema \
  pytest:python3-pytest PIL:python3-pil pybind11:python3-pybind11 dask:python3-dask \
  distributed:python3-distributed pip:python3-pip setuptools:python3-setuptools \
  wheel:python3-wheel sphinx:python3-sphinx numpydoc:python3-numpydoc scipy:python3-scipy; do
  /usr/bin/python3 -c "import ${module%%:*}" >/dev/null 2>&1 || need+=("${module##*:}")
done
command -v chromium >/dev/null 2>&1 || need+=(chromium)
command -v node >/dev/null 2>&1 || need+=(nodejs)
command -v emcc >/dev/null 2>&1 || need+=(emscripten)
[ -f /usr/share/nodejs/acorn/package.json ] || need+=(node-acorn)
[ -f /usr/include/fast_float/fast_float.h ] || need+=(libfast-float-dev)
[ -d /usr/share/i18n/locales ] && command -v localedef >/dev/null 2>&1 || need+=(locales)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
