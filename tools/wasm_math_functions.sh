#!/usr/bin/env bash
# Which of the C library's math functions make an input's files differ
# between the WebAssembly host and the native Release host.
#
#   bash tools/wasm_math_functions.sh INPUT.dat...
#
# (after tools/test.sh, or with build-release and build-wasm built;
# RAVOK_WASM_BUILD names another WebAssembly build folder). The
# WebAssembly build takes its math functions from the musl sources that
# Emscripten ships; each is compiled here for the build machine into a
# library of its own, and the native host, linked against the shared C
# library so that they can take the place of glibc's, runs the input with
# them. Prints, for each input, the functions it needs to write the
# WebAssembly host's report, plot and message files: those whose removal
# from the whole set brings back a difference. "same" when the two hosts
# agree already, "not math" when the whole set does not reproduce them.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
musl=${MUSL_SOURCES:-/usr/share/emscripten/system/lib/libc/musl}
sysroot=${EMSCRIPTEN_SYSROOT:-/usr/share/emscripten/cache/sysroot}
wasm_build=$(cd "${RAVOK_WASM_BUILD:-build-wasm}" && pwd)
work=$wasm_build/math-functions
mkdir -p "$work"

# The functions the engine calls (sincos: g++ joins a sin and a cos of one
# angle), and the musl sources each needs.
declare -A sources=(
  [atan]="atan" [asin]="asin" [cbrt]="cbrt" [hypot]="hypot" [log10]="log10"
  [sin]="sin __sin __cos __rem_pio2 __rem_pio2_large"
  [cos]="cos __sin __cos __rem_pio2 __rem_pio2_large"
  [sincos]="sincos __sin __cos __rem_pio2 __rem_pio2_large"
  [tan]="tan __tan __rem_pio2 __rem_pio2_large" [tanh]="tanh expm1"
  [pow]="pow pow_data exp_data" [exp]="exp exp_data" [log]="log log_data")
functions="atan asin cbrt hypot log10 sin cos sincos tan tanh pow exp log"

# musl's error helpers, which the sources above call.
cat > "$work/math_errors.c" <<'EOF'
#include <stdint.h>
double __math_divzero(uint32_t sign) { return (sign ? -1.0 : 1.0) / 0.0; }
double __math_invalid(double x) { return (x - x) / (x - x); }
double __math_oflow(uint32_t sign) { return (sign ? -0x1p769 : 0x1p769) * 0x1p769; }
double __math_uflow(uint32_t sign) { return (sign ? -0x1p-767 : 0x1p-767) * 0x1p-767; }
double __math_xflow(uint32_t sign, double y) { return (sign ? -y : y) * y; }
EOF
mkdir -p "$work/include"
cp "$musl/src/internal/libm.h" "$work/include/"
: > "$work/include/fp_arch.h"
for f in $functions; do
  files=""
  for s in ${sources[$f]}; do files="$files $musl/src/math/$s.c"; done
  # musl's own headers (those of the WebAssembly sysroot), not glibc's.
  gcc -O2 -fPIC -shared -fno-builtin -w -nostdinc \
    -isystem "$(gcc -print-file-name=include)" -I "$work/include" -isystem "$sysroot/include" \
    -Dhidden= -o "$work/libm_$f.so" $files "$work/math_errors.c"
done

# The native host linked against the shared C library.
c++ -O3 build-release/cli/CMakeFiles/ravok_cli.dir/*.o build-release/libravok_engine.a \
  -o "$work/ravok"

run_native() {  # run_native FOLDER STEM ARGS LIBRARIES
  (cd "$1" && LD_PRELOAD="$4" SOURCE_DATE_EPOCH=1700000000 "$work/ravok" run $3 "$2.dat" \
     >/dev/null 2>&1 || true)
}
same_as_wasm() {  # same_as_wasm FOLDER STEM
  local kind
  for kind in out plt msg; do cmp -s "$1/$2.$kind" "$1/wasm.$kind" || return 1; done
}
libraries() { local f list=""; for f in $1; do list="$list:$work/libm_$f.so"; done; echo "${list#:}"; }

for input in "$@"; do
  stem=$(basename "$input" .dat)
  folder=$(mktemp -d)
  cp "$input" "$folder/$stem.dat"
  args=""
  case $stem in *comma*) args=--decimal-comma ;; esac
  (cd "$folder" && SOURCE_DATE_EPOCH=1700000000 node "$wasm_build/ravok.js" run $args \
     "$stem.dat" >/dev/null 2>&1 || true)
  for kind in out plt msg; do mv "$folder/$stem.$kind" "$folder/wasm.$kind"; done
  run_native "$folder" "$stem" "$args" ""
  if same_as_wasm "$folder" "$stem"; then
    echo "$stem: same"
  else
    run_native "$folder" "$stem" "$args" "$(libraries "$functions")"
    if ! same_as_wasm "$folder" "$stem"; then
      echo "$stem: not math"
    else
      needed=""
      for f in $functions; do
        run_native "$folder" "$stem" "$args" "$(libraries "$(echo " $functions " | sed "s/ $f / /")")"
        same_as_wasm "$folder" "$stem" || needed="$needed $f"
      done
      echo "$stem:$needed"
    fi
  fi
  rm -rf "$folder"
done
