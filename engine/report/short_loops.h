// Marks routines that copy or pad a few characters at a time (number
// fields): plain loops beat library calls there, so g++ is kept from turning
// them back into memset and memcpy.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define RAVOK_SHORT_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define RAVOK_SHORT_LOOPS
#endif
