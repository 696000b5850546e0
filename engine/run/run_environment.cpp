/*
 * Supplies a run with its version texts, clock readings and directory paths. The two clock
 * functions test the environment's fixed_clock flag before anything else, so a run with a fixed
 * clock does not read the system clock through them. The remaining functions work from their
 * arguments, the build's macros or the process alone.
 */
#include "run/run_environment.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#ifndef RAVOK_VERSION_STRING
#define RAVOK_VERSION_STRING "2026-01.000"
#endif
#ifndef RAVOK_RELEASE
#define RAVOK_RELEASE "2026.1.0"
#endif

namespace ravok {

const char* Build_Version_String() { return RAVOK_VERSION_STRING; }

const char* Build_Release() { return RAVOK_RELEASE; }

double Wall_Seconds(const RunEnvironment& environment) {
  if (environment.fixed_clock) return 0.0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

CalendarTime Calendar_Now(const RunEnvironment& environment) {
  if (environment.fixed_clock) return environment.fixed_time;
  const std::time_t now = std::time(nullptr);
  // localtime_r fills this local buffer, whereas localtime would share one static buffer between
  // callers.
  std::tm local{};
  localtime_r(&now, &local);
  CalendarTime time;
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 become year 2026, month 1.
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  return time;
}

bool Valid_Calendar_Time(const CalendarTime& time) {
  using namespace std::chrono;
  // Ranges come first because the casts below would turn a negative month or day into a large
  // unsigned number.
  if (time.year < 1 || time.year > 9999 || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > 31) {
    return false;
  }
  const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                            day{static_cast<unsigned>(time.day)}};
  // ok() rejects days the month lacks, such as 29 February 2023.
  return date.ok() && time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 &&
         time.second >= 0 && time.second <= 59;
}

std::string Current_Directory() {
  std::error_code error;
  const auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

std::string Resolve_Path(const std::string& directory, const std::string& name) {
  // An empty name stays empty rather than turning into the directory itself.
  if (directory.empty() || name.empty() || name.front() == '/') return name;
  return (std::filesystem::path(directory) / name).string();
}

}  // namespace ravok
