#!/usr/bin/env bash
# Installs the build into a fresh prefix, builds a C program against the
# installed CMake package and runs it, and the installed host and Python
# package, on an example. Arguments: the build tree and the source tree.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/ravok"
test -f "$work/prefix/include/ravok.h"
cmake -S "$source/tests/install" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
cp "$source/examples/soil-softclay-us.dat" "$work/pile.dat"
# A library built with the address sanitizer needs its run-time loaded
# first, which a program built without it does not do: it is preloaded.
library=$(ls "$work"/prefix/lib*/libravok.so | head -n 1)
asan=$(ldd "$library" | awk '/libasan/ {print $3}')
LD_PRELOAD="$asan" LD_LIBRARY_PATH="$work/prefix/lib:$work/prefix/lib64:${LD_LIBRARY_PATH:-}" \
  "$work/consumer/consumer" "$work/pile.dat" "$work/pile-c"
test -s "$work/pile-c.out"
"$work/prefix/bin/ravok" run "$work/pile.dat" | tail -1 | grep -qx "status 0"
# An error points to its heading in the installed user's guide, which is
# there (the source tree's may be gone).
: >"$work/empty.dat"
errors=$("$work/prefix/bin/ravok" run "$work/empty.dat" 2>&1 >/dev/null || true)
guide="$work/prefix/share/doc/ravok/docs/guide/errors.md"
grep -qxF "User's guide: $guide#input-data-error-25" <<<"$errors"
grep -qx '### Input Data Error 25' "$guide"
test -f "$work/prefix/share/doc/ravok/examples/soil-softclay-us.dat"
# The Python package with its compiled module, when the build made it (not
# checked in a sanitizer build: the interpreter is not built with one).
module=$(find "$work/prefix" -name '_engine*.so' | head -n 1)
if [ -f "$build/python/ravok/__init__.py" ] && [ -z "$asan" ]; then
  test -n "$module"
  PYTHONPATH=$(dirname "$(dirname "$module")") /usr/bin/python3 -c "
import ravok, sys
run = ravok.run(sys.argv[1], outdir=sys.argv[2])
sys.exit(0 if run.status == 0 and run.load_cases[0].completed else 1)" "$work/pile.dat" "$work"
fi
# The verification manual through the installed host: it finds the package,
# the problem files (share/ravok/verification) and Python beside itself (not
# in a sanitizer build either: the package loads its compiled module).
if [ -f "$build/python/ravok/__init__.py" ] && [ -z "$asan" ]; then
  test -f "$work/prefix/share/ravok/verification/README.md"
  "$work/prefix/bin/ravok" verify --only beam-elastic-foundation-short py-soft-clay \
    --out "$work/verification" >/dev/null
  grep -q '"passed": 2' "$work/verification/verification.json"
fi
echo "installed package works"
