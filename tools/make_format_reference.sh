#!/usr/bin/env bash
# Regenerates tests/text/fortran_reference.txt: reference strings of the
# Fortran edit descriptors, written by gfortran's run-time library. Review the
# diff of the data file before committing it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gfortran -O0 -o "$work/format_reference" "$here/fortran/format_reference.f90"
"$work/format_reference" > "$here/../tests/text/fortran_reference.txt"
echo "wrote tests/text/fortran_reference.txt ($(wc -l < "$here/../tests/text/fortran_reference.txt") cases)"
