// RGO_Run and RGO_Run_Text: one analysis from explicit file names, or from
// an input text in memory, with options, on the caller's thread, sharing
// nothing with any other call.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "api/output_checks.h"
#include "ravok.h"
#include "ravok_core.h"

namespace ravok {

namespace {

std::string Text_Or_Empty(const char* text) { return text == nullptr ? std::string() : text; }

// Bytes of the options record as first released (up to `second`): a caller
// built against that header passes this size, and the later fields take
// their defaults.
constexpr std::size_t kFirstOptionsSize = offsetof(RGO_Options, input_name);

// Whether the caller's record reaches `end` bytes; a record smaller than
// the first release is not read at all.
bool Holds(const RGO_Options* options, std::size_t end) {
  return options != nullptr && options->size > 0 && static_cast<std::size_t>(options->size) >= end;
}

bool Options_Given(const RGO_Options* options) { return Holds(options, kFirstOptionsSize); }

int Mode_Of(const RGO_Options* options) {
  return Options_Given(options) && options->decimal_comma != 0 ? 2 : 1;
}

std::string Input_Name(const RGO_Options* options) {
  const bool given = Holds(options, offsetof(RGO_Options, input_name) + sizeof(const char*));
  return given ? Text_Or_Empty(options->input_name) : std::string();
}

bool Json_Asked(const RGO_Options* options) {
  return Holds(options, offsetof(RGO_Options, json) + sizeof(int)) && options->json != 0;
}

// The texts of a run copied into one allocation behind their record;
// nullptr when it cannot be had.
RGO_Result* New_Result(int status, const RunTexts& texts) {
  const std::string* parts[] = {&texts.report, &texts.plot, &texts.messages, &texts.json};
  std::size_t total = sizeof(RGO_Result);
  for (const std::string* part : parts) total += part->size() + 1;
  void* block = std::malloc(total);
  if (block == nullptr) return nullptr;
  RGO_Result* result = new (block) RGO_Result{};
  result->status = status;
  const char** starts[] = {&result->report, &result->plot, &result->messages, &result->json};
  std::size_t* lengths[] = {&result->report_length, &result->plot_length, &result->messages_length,
                            &result->json_length};
  char* at = static_cast<char*>(block) + sizeof(RGO_Result);
  for (int i = 0; i < 4; ++i) {
    if (!parts[i]->empty()) std::memcpy(at, parts[i]->data(), parts[i]->size());
    at[parts[i]->size()] = '\0';
    *starts[i] = at;
    *lengths[i] = parts[i]->size();
    at += parts[i]->size() + 1;
  }
  return result;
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
  return ravok::Run_Analysis(names, ravok::Mode_Of(options),
                             ravok::Environment_From_Options(options));
}

extern "C" int RGO_Run_Text(const char* input, size_t length, const RGO_Options* options,
                            RGO_Result** result) {
  if (result != nullptr) *result = nullptr;
  ravok::RunMedia media;
  media.input_in_memory = true;
  media.input_text = input == nullptr ? std::string_view() : std::string_view(input, length);
  media.outputs_in_memory = true;
  ravok::RunFileNames names{ravok::Input_Name(options), "", "", "", ""};
  if (ravok::Json_Asked(options)) names.json = ravok::kMemoryName;
  ravok::RunTexts texts;
  int status = ravok::Run_Analysis_With(names, media, ravok::Mode_Of(options),
                                        ravok::Environment_From_Options(options), &texts);
  if (result == nullptr) return status;
  *result = ravok::New_Result(status, texts);
  if (*result == nullptr) status = 200 + ravok::kRuntimeErrorWriteFailed;
  return status;
}

extern "C" void RGO_Free_Result(RGO_Result* result) { std::free(result); }
