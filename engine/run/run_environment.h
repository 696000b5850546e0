// What a run takes from its surroundings besides its files: the wall clock,
// the working directory and the version string. Tests fix all three so that
// two runs of the same input produce byte-identical reports.
#pragma once

#include <string>

namespace ravok {

struct CalendarTime {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct RunEnvironment {
  // Version string printed in the report header (YYYY-NN.NNN); empty: the
  // build's own.
  std::string version_string;
  // Directory of the run: printed in the report header, and the directory
  // against which relative file names are opened. Empty: the process's
  // current directory.
  std::string working_directory;
  // With a fixed clock the report shows `fixed_time` and every elapsed time
  // is zero.
  bool fixed_clock = false;
  CalendarTime fixed_time{};
  // False: the output report, the plot output file and the runtime message
  // file are not created (their text is dropped as it is written) and their
  // names are not checked; the results record and, when one is named, the
  // JSON results file are still filled. For hosts that want only the
  // results of many analyses.
  bool write_output_files = true;
};

// True for a date of the Gregorian calendar in years 1 to 9999 (the report
// prints four digits) and a time of day from 00:00:00 to 23:59:59: the only
// times a fixed clock may show.
bool Valid_Calendar_Time(const CalendarTime& time);

// The build's version string.
const char* Build_Version_String();

// The release the build was made from (year.release.correction, the file
// VERSION): the version of the CMake package, the shared library and the
// Python package.
const char* Build_Release();

// Wall-clock seconds since a fixed epoch (fractions included).
double Wall_Seconds(const RunEnvironment& environment);

// The local date and time now.
CalendarTime Calendar_Now(const RunEnvironment& environment);

// The process's current directory (empty when it cannot be determined).
std::string Current_Directory();

// `name` itself when absolute or when `directory` is empty; otherwise the
// name below `directory`.
std::string Resolve_Path(const std::string& directory, const std::string& name);

}  // namespace ravok
