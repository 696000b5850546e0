#!/usr/bin/env bash
# `pip install --no-build-isolation` of the sources into a fresh prefix,
# offline (no package index), with Debian's setuptools, wheel, pybind11 and
# the project's own CMake; the installed package then imports and analyses
# from there, away from the sources: an input text in memory and an input
# data file into files, with the guide and examples it carries. Arguments:
# the source tree and the jobs of the build.
set -euo pipefail
source=$(cd "$1" && pwd)
jobs=${2:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! CMAKE_BUILD_PARALLEL_LEVEL=$jobs /usr/bin/python3 -m pip install --no-build-isolation \
  --no-index --no-cache-dir --prefix "$work/prefix" "$source" >"$work/pip.log" 2>&1; then
  cat "$work/pip.log"
  exit 1
fi
init=$(find "$work/prefix" -path '*/ravok/__init__.py' | head -n 1)
[ -n "$init" ] || { echo "pip installed no package ravok"; exit 1; }
cd "$work"
PYTHONPATH=$(dirname "$(dirname "$init")") /usr/bin/python3 - "$work/prefix" \
  "$(head -n 1 "$source/VERSION")" <<'PYTHON'
import pathlib
import shutil
import sys

import ravok

prefix = pathlib.Path(sys.argv[1]).resolve()
assert pathlib.Path(ravok.__file__).resolve().is_relative_to(prefix), ravok.__file__
assert ravok.__version__ == sys.argv[2], ravok.__version__
guide = ravok.guide_folder()
assert guide.resolve().is_relative_to(prefix) and (guide / "errors.md").is_file(), guide
example = guide.parent.parent / "examples" / "soil-softclay-us.dat"
in_memory = ravok.run_text(example.read_text(), name=example.name, json=True)
assert in_memory.status == 0 and in_memory.load_cases[0].completed, in_memory.report_text
assert in_memory.results()["status"]["code"] == 0
copy = shutil.copy(example, "pile.dat")
written = ravok.run(copy)
assert written.status == 0 and pathlib.Path(written.report).is_file()
assert pathlib.Path(written.plot).read_text() == in_memory.plot_text
print(f"pip-installed ravok {ravok.__version__} analyses from {prefix}")
PYTHON
