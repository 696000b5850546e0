/* A program built against the installed engine: it analyses the input named
 * on its command line with RGO_Run and exits with 0 when the run ended
 * normally. */
#include <stdio.h>
#include <string.h>

#include "ravok.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  char names[3][4096];
  const char* extensions[3] = {".out", ".plt", ".msg"};
  for (int k = 0; k < 3; ++k) snprintf(names[k], sizeof names[k], "%s%s", argv[2], extensions[k]);
  RGO_Options options;
  memset(&options, 0, sizeof options);
  options.size = (int)sizeof options;
  const int status = RGO_Run(argv[1], names[0], names[1], names[2], &options);
  printf("status %d\n", status);
  return status == 0 ? 0 : 1;
}
