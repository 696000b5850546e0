/* The public header compiles as C and RGO links from the shared library. A
 * wrong interface version returns 99 without touching any file. */
#include "ravok.h"

int main(void) { return RGO(RAVOK_INTERFACE_VERSION - 1, 1) == 99 ? 0 : 1; }
