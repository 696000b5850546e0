#!/usr/bin/env bash
# The installed tree names one release, that of the file VERSION: the
# shared library's SONAME and its links, ravok.pc, the CMake package's
# version file, `ravok --version` and the Python package's __version__. The
# C test program builds against the installed tree with pkg-config alone,
# also after the tree has been moved, and runs an example from memory.
# Arguments: the build tree and the source tree.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
release=$(head -n 1 "$source/VERSION")
major=${release%%.*}
fail() { echo "check_packaging: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"  # a tree moved after its installation
lib=$(dirname "$(ls "$work"/prefix/lib*/libravok.so "$work"/prefix/lib/*/libravok.so 2>/dev/null | head -n 1)")
[ -d "$lib" ] || fail "no libravok.so installed"

# libravok.so -> libravok.so.MAJOR -> libravok.so.RELEASE, whose SONAME is
# libravok.so.MAJOR.
[ "$(readlink "$lib/libravok.so")" = "libravok.so.$major" ] || fail "libravok.so link"
[ "$(readlink "$lib/libravok.so.$major")" = "libravok.so.$release" ] || fail "SONAME link"
[ -f "$lib/libravok.so.$release" ] || fail "no libravok.so.$release"
# (Outputs are taken whole before they are searched: `grep -q` leaving a
# pipe early would fail the writer under pipefail.)
dynamic=$(readelf -d "$lib/libravok.so.$release")
grep -q "SONAME.*\[libravok.so.$major\]" <<<"$dynamic" || fail "SONAME is not libravok.so.$major"

# pkg-config: the release, and a C program built with its flags alone.
export PKG_CONFIG_PATH="$lib/pkgconfig"
[ "$(pkg-config --modversion ravok)" = "$release" ] || fail "ravok.pc version"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror -o "$work/c_test" "$source/tests/api/header_c_test.c" \
  $(pkg-config --cflags --libs ravok)
linked=$(LD_LIBRARY_PATH="$lib" ldd "$work/c_test")
grep -q "libravok.so.$major => $lib/" <<<"$linked" || fail "not linked by its SONAME"
# A library built with the address sanitizer needs its run-time loaded
# first, which a program built without it does not do: it is preloaded.
asan=$(ldd "$lib/libravok.so.$release" | awk '/libasan/ {print $3}')
LD_PRELOAD="$asan" LD_LIBRARY_PATH="$lib" "$work/c_test" "$source/examples/soil-softclay-us.dat" ||
  fail "the C test program built with pkg-config failed"

# The CMake package and the host.
grep -q "set(PACKAGE_VERSION \"$release\")" "$lib/cmake/ravok/ravokConfigVersion.cmake" ||
  fail "the CMake package's version"
version=$("$work/prefix/bin/ravok" --version)
grep -q "(release $release)\$" <<<"$version" || fail "ravok --version"

# The Python package, when the build made it (not in a sanitizer build).
init=$(find "$work/prefix" -path '*/ravok/__init__.py' | head -n 1)
if [ -n "$init" ] && [ -z "$asan" ]; then
  (cd "$work" && PYTHONPATH=$(dirname "$(dirname "$init")") /usr/bin/python3 -c "
import pathlib, sys, ravok
prefix = pathlib.Path(sys.argv[1]).resolve()
assert pathlib.Path(ravok.__file__).resolve().is_relative_to(prefix), ravok.__file__
assert ravok.__version__ == sys.argv[2], ravok.__version__
assert ravok.guide_folder().resolve().is_relative_to(prefix), ravok.guide_folder()
assert (ravok.guide_folder() / 'errors.md').is_file()
" "$work/prefix" "$release") || fail "the Python package"
fi
echo "installed tree names release $release"
