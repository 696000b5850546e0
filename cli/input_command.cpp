// "ravok input": the input data file and its JSON form converted either way
// by the engine's reader (docs/input-model.md).
//
//   ravok input to-json INPUT [-o OUT]   keyword text to JSON (default: standard output)
//   ravok input to-text INPUT [-o OUT]   JSON to canonical keyword text
//   ravok input ranges                   the engine's ranges, names and capacities
//                                        (for the schema's tests; not in the usage text)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "api/run_files.h"
#include "host.h"
#include "input_conversion.h"

namespace ravok::host {

namespace {

namespace fs = std::filesystem;

// An input data file of a pile problem holds some hundred kilobytes; the
// engine refuses more than 64 MB before "END", and so does the converter.
constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{64} << 20;

int Input_Usage_Error(const std::string& message) {
  std::cerr << "ravok input: " << message << "\n"
            << "Usage: ravok input to-json INPUT [-o OUT]\n"
            << "       ravok input to-text INPUT.json [-o OUT]\n";
  return kExitUsage;
}

bool Read_Whole_File(const std::string& path, std::string& contents) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// Whether file contents are a JSON form (its first character that is not a
// blank, after a byte-order mark, is "{"), as the engine tells them apart.
bool Looks_Like_Json(std::string_view contents) {
  if (contents.substr(0, 3) == "\xEF\xBB\xBF") contents.remove_prefix(3);
  const std::size_t first = contents.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && contents[first] == '{';
}

int Convert_Command(const std::vector<std::string>& arguments, bool to_json) {
  std::string input;
  std::string output;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-o" || argument == "--output") {
      if (!Take_Option_Value(arguments, i, output))
        return Input_Usage_Error("-o needs a file name");
    } else if (!argument.empty() && argument[0] == '-') {
      return Input_Usage_Error("unknown option " + argument);
    } else if (input.empty()) {
      input = argument;
    } else {
      return Input_Usage_Error("only one input can be converted at a time");
    }
  }
  if (input.empty()) return Input_Usage_Error("name the input to convert");
  if (const std::string problem = Input_File_Problem(input); !problem.empty()) {
    std::cerr << "ravok: cannot read " << input << ": " << problem << "\n";
    return kExitNoInput;
  }
  if (!output.empty() && Same_File(output, input)) {
    return Input_Usage_Error("the output " + output + " would replace the input " + input);
  }
  std::error_code error;
  if (fs::file_size(input, error) > kMaxInputFileBytes && !error) {
    std::cerr << "ravok: " << input << " holds more than 64 MB: it is not the input of one pile "
              << "problem\n";
    return kExitInputError;
  }
  std::string contents;
  if (!Read_Whole_File(input, contents)) {
    std::cerr << "ravok: cannot read " << input << "\n";
    return kExitNoInput;
  }
  if (Looks_Like_Json(contents) == to_json) {
    return Input_Usage_Error(input + (to_json ? " is a JSON form already: to-text converts it"
                                              : " is keyword text: to-json converts it"));
  }
  const InputConversion conversion =
      to_json ? Convert_Input_To_Model(contents) : Convert_Model_To_Input(contents);
  if (conversion.status != 0) {
    // The block the report would hold, then what it means.
    std::cerr << conversion.report;
    const int number = conversion.status - 100;
    std::cerr << "ravok: " << input << ": the conversion stopped on Input Data Error " << number
              << "; the block above explains it. See docs/guide/errors.md#input-data-error-"
              << number << ".\n";
    return Exit_Code_For_Status(conversion.status);
  }
  if (output.empty()) {
    std::cout << conversion.output << std::flush;
    return std::cout ? kExitOk : kExitRuntimeError;
  }
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << conversion.output;
  file.close();
  if (!file) {
    std::cerr << "ravok: cannot write " << output << "\n";
    return kExitRuntimeError;
  }
  return kExitOk;
}

}  // namespace

int Input_Command(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return Input_Usage_Error("name a conversion: to-json or to-text");
  const std::string& what = arguments[1];
  if (what == "to-json") return Convert_Command(arguments, true);
  if (what == "to-text") return Convert_Command(arguments, false);
  if (what == "ranges" && arguments.size() == 2) {
    std::cout << Input_Ranges_Json();
    return kExitOk;
  }
  return Input_Usage_Error("unknown conversion " + what);
}

}  // namespace ravok::host
