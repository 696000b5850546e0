/*
 * Ravok: lateral-load analysis of a single pile or drilled shaft by the p-y
 * method.
 *
 * The engine has one entry point. The host writes two files into the working
 * directory and calls RGO:
 *
 *   NAMES.DAT        four lines naming, in order, the input data file, the
 *                    output report file, the plot output file and the runtime
 *                    message file (each line read up to 256 characters,
 *                    trailing blanks ignored; relative names are relative to
 *                    the working directory).
 *   input data file  the problem: format tag "RAVOKP10" on its first line,
 *                    keyword sections, ended by the line "END".
 *
 * One call is one complete run on the caller's thread; it reads the input,
 * writes the three output files (report, plot records, runtime messages)
 * and returns a status code:
 *
 *      0       normal end: no error, no warning, every load case converged
 *     99       `version` was not 10005; nothing was read or written
 *   100 + N    Input Data Error N (1 to 99)
 *   200 + N    Runtime Error N (1 to 99)
 *    999       internal error of a soil-property lookup
 *     -N       no error, all load cases converged, one warning number N
 *   -300       no error, all load cases converged, two or more warning numbers
 *   -500       no error, one or more load cases without a converged solution
 *
 * `mode` 2 writes the report and the runtime message file with a decimal
 * comma; any other value uses the decimal point. The plot file always uses
 * the point.
 *
 * Errors found before the report and the message file are open (NAMES.DAT
 * missing or corrupted, a blank or clashing file name, an output file that
 * cannot be created) are written to the standard error stream.
 *
 * RGO_Run runs one analysis from explicit file names and options, without
 * NAMES.DAT and without reading the process's working directory when the
 * options name one. It shares nothing with any other call: any number of
 * threads may call it at once, each with its own files. It returns the same
 * status codes as RGO.
 *
 * RGO_Run_Text runs one analysis of an input data file's text held in
 * memory and hands back the report, the plot file, the runtime messages
 * and, when asked, the JSON results document as texts, writing no file.
 * The texts hold the bytes the files of RGO_Run would hold, apart from the
 * names of the files (the name of the input given by the options, the
 * outputs shown as "(memory)"). It shares nothing with any other call, like
 * RGO_Run.
 */
#ifndef RAVOK_H
#define RAVOK_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RAVOK_INTERFACE_VERSION 10005

__attribute__((visibility("default"))) int RGO(int version, int mode);

/* Options of RGO_Run. Set `size` to sizeof(RGO_Options); a zero-filled
 * record (with its size) selects the defaults. */
typedef struct RGO_Options {
  int size;
  /* Nonzero: the report and the runtime message file use a decimal comma. */
  int decimal_comma;
  /* Directory printed in the report header and against which relative file
   * names are opened; NULL or empty: the process's current directory. */
  const char* working_directory;
  /* Version string printed in the report header; NULL or empty: the
   * engine's own. */
  const char* version_string;
  /* Nonzero: the report shows the date and time below and every elapsed
   * time is zero, so that two runs of one input write identical files. */
  int fixed_clock;
  int year, month, day, hour, minute, second;
  /* The fields below were added in release 2026.1; a record of the earlier
   * size is read up to `second` and these take their defaults. */
  /* RGO_Run_Text: the name shown for the input data file in the report
   * header, the message file and the JSON results; NULL or empty:
   * "(memory)". */
  const char* input_name;
  /* RGO_Run_Text: nonzero hands back the JSON results document too. */
  int json;
} RGO_Options;

/* Runs one analysis of `input`, writing `report`, `plot` and `messages`.
 * `options` may be NULL (the defaults). */
__attribute__((visibility("default"))) int RGO_Run(const char* input, const char* report,
                                                   const char* plot, const char* messages,
                                                   const RGO_Options* options);

/* The texts of a run in memory, each followed by a NUL that its length does
 * not count. `json` is empty unless the options asked for it. The record
 * and its texts are one allocation: release it with RGO_Free_Result. */
typedef struct RGO_Result {
  int status; /* the run status code, as returned */
  const char* report;
  size_t report_length;
  const char* plot;
  size_t plot_length;
  const char* messages;
  size_t messages_length;
  const char* json;
  size_t json_length;
} RGO_Result;

/* Runs one analysis of the `length` bytes at `input` (NULL: an empty
 * input). `options` may be NULL (the defaults). When `result` is not NULL,
 * *result receives the texts of the run, or NULL when the memory for them
 * could not be had (the status is then that of Runtime Error 96). Returns
 * the run status code. */
__attribute__((visibility("default"))) int RGO_Run_Text(const char* input, size_t length,
                                                        const RGO_Options* options,
                                                        RGO_Result** result);

/* Releases a result of RGO_Run_Text (NULL is ignored). */
__attribute__((visibility("default"))) void RGO_Free_Result(RGO_Result* result);

#ifdef __cplusplus
}
#endif

#endif /* RAVOK_H */
