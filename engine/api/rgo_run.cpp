// RGO_Run: one analysis from explicit file names and options, on the
// caller's thread, sharing nothing with any other call.
#include "ravok.h"
#include "ravok_core.h"

namespace ravok {

namespace {

std::string Text_Or_Empty(const char* text) { return text == nullptr ? std::string() : text; }

// Options of an older, smaller record are not read.
bool Options_Given(const RGO_Options* options) {
  return options != nullptr && options->size >= static_cast<int>(sizeof(RGO_Options));
}

}  // namespace

RunEnvironment Environment_From_Options(const RGO_Options* options) {
  RunEnvironment environment;
  if (Options_Given(options)) {
    environment.working_directory = Text_Or_Empty(options->working_directory);
    environment.version_string = Text_Or_Empty(options->version_string);
    environment.fixed_clock = options->fixed_clock != 0;
    environment.fixed_time = {options->year, options->month,  options->day,
                              options->hour, options->minute, options->second};
  }
  if (environment.working_directory.empty()) environment.working_directory = Current_Directory();
  return environment;
}

}  // namespace ravok

extern "C" int RGO_Run(const char* input, const char* report, const char* plot,
                       const char* messages, const RGO_Options* options) {
  using ravok::Text_Or_Empty;
  const ravok::RunFileNames names{Text_Or_Empty(input), Text_Or_Empty(report), Text_Or_Empty(plot),
                                  Text_Or_Empty(messages)};
  const int mode = ravok::Options_Given(options) && options->decimal_comma != 0 ? 2 : 1;
  return ravok::Run_Analysis(names, mode, ravok::Environment_From_Options(options));
}
