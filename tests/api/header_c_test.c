/* The public header compiles as C and the engine runs from C through the
 * shared library: a wrong interface version returns 99 without touching any
 * file; RGO_Run_Text analyses the input data file named on the command line
 * from its text in memory and hands back its texts, with the JSON results
 * when asked, each as long as its length says. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ravok.h"

static char* Read_Whole(const char* path, size_t* length) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  char* text = malloc(1 << 20);
  *length = text == NULL ? 0 : fread(text, 1, 1 << 20, file);
  fclose(file);
  return text;
}

static int Fails(const char* what) {
  fprintf(stderr, "header_c_test: %s\n", what);
  return 1;
}

int main(int argc, char** argv) {
  if (RGO(RAVOK_INTERFACE_VERSION - 1, 1) != 99) return Fails("RGO accepted a wrong version");
  if (argc != 2) return Fails("usage: header_c_test INPUT");
  size_t length = 0;
  char* input = Read_Whole(argv[1], &length);
  if (input == NULL || length == 0) return Fails("the input cannot be read");

  RGO_Options options;
  memset(&options, 0, sizeof options);
  options.size = (int)sizeof options;
  options.input_name = "pile.dat";
  options.json = 1;
  RGO_Result* result = NULL;
  const int status = RGO_Run_Text(input, length, &options, &result);
  free(input);
  if (result == NULL) return Fails("no result");
  int failed = 0;
  if (status != 0 || result->status != 0) failed = Fails("the analysis did not end normally");
  if (strstr(result->report, "The analysis ended normally.") == NULL) failed = Fails("report");
  if (strlen(result->report) != result->report_length) failed = Fails("report length");
  if (result->plot_length == 0 || strlen(result->plot) != result->plot_length)
    failed = Fails("plot file");
  if (strstr(result->messages, "pile.dat") == NULL) failed = Fails("input name");
  if (result->json_length == 0 || result->json[0] != '{') failed = Fails("JSON results");
  RGO_Free_Result(result);

  /* No input at all reads as an empty input data file. */
  if (RGO_Run_Text(NULL, 0, NULL, NULL) != 125) failed = Fails("an empty input");
  return failed;
}
