// The error that stopped a run, told on the standard error stream: the
// numbered block as the runtime message file holds it (or the report, for
// the blocks written to the report alone), and the heading of the user's
// guide that explains it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host.h"

namespace ravok::host {

namespace {

namespace fs = std::filesystem;

// Lines of the files longer than this are not part of a block (a numbered
// block's lines are at most a few hundred characters: an input line quoted
// in full).
constexpr std::size_t kBlockLineLimit = 4096;
// A block is a heading and a few dozen lines; the rest of a longer one is
// left to the file.
constexpr std::size_t kBlockLinesShown = 60;

// The first line of the block of `status`, or an empty text.
std::string Block_Heading(int status) {
  if (status >= 101 && status <= 199) {
    return "**** Input Data Error No. " + std::to_string(status - 100) + " ****";
  }
  if (status >= 201 && status <= 299) {
    return "**** Runtime Error No. " + std::to_string(status - 200) + " ****";
  }
  if (status == 999) return "Internal error in function ";
  return "";
}

// "Input Data Error 91", "Runtime Error 24", as the status line names it.
std::string Error_Name(int status) {
  if (status >= 101 && status <= 199) return "Input Data Error " + std::to_string(status - 100);
  if (status >= 201 && status <= 299) return "Runtime Error " + std::to_string(status - 200);
  return "an internal error of a soil-property lookup";
}

// Lines that follow a block: the next block, the lines that end the run.
bool Ends_Block(std::string_view line) {
  constexpr std::string_view kClosings[] = {"**** ", "The analysis ended",
                                            "Ravok ended prematurely",
                                            "Runtime in moment-curvature computations"};
  for (std::string_view closing : kClosings) {
    if (line.starts_with(closing)) return true;
  }
  return false;
}

// The last block in `path` that starts with `heading`, read line by line;
// empty when the file is not a regular file or holds no such block.
std::vector<std::string> Find_Block(const std::string& path, const std::string& heading) {
  std::vector<std::string> block;
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) return block;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return block;
  std::vector<std::string> current;
  bool inside = false;
  std::string line;
  bool too_long = false;
  while (Read_Bounded_Line(file, line, kBlockLineLimit, too_long) && !too_long) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(heading)) {
      current.assign(1, line);
      inside = true;
    } else if (inside && Ends_Block(line)) {
      block = current;
      inside = false;
    } else if (inside && current.size() <= kBlockLinesShown) {
      current.push_back(line);
    }
  }
  std::fclose(file);
  if (inside) block = current;
  while (!block.empty() && block.back().find_first_not_of(' ') == std::string::npos) {
    block.pop_back();
  }
  return block;
}

}  // namespace

bool Engine_Wrote_To_Standard_Error(int status) {
  // NAMES.DAT unreadable, file names blank or shared, outputs that cannot be
  // created (found before the report and the message file are open), and
  // an output file that lost text.
  return (status >= 202 && status <= 208) || status == 217 || status == 296;
}

void Tell_Run_Error(std::ostream& out, int status, const RunFileNames& names,
                    const std::string& guide_folder) {
  const std::string pointer = Guide_Pointer(status, guide_folder);
  if (pointer.empty()) return;
  if (!Engine_Wrote_To_Standard_Error(status)) {
    const std::string heading = Block_Heading(status);
    std::vector<std::string> block = Find_Block(names.messages, heading);
    const std::string* source = &names.messages;
    if (block.empty()) {
      block = Find_Block(names.report, heading);
      source = &names.report;
    }
    out << "ravok: the analysis of " << names.input << " stopped on " << Error_Name(status);
    if (block.empty()) {
      out << "; the report and the runtime message file explain it.\n";
    } else {
      out << ":\n\n";
      const std::size_t shown = std::min(block.size(), kBlockLinesShown);
      for (std::size_t k = 0; k < shown; ++k) out << block[k] << "\n";
      if (block.size() > shown) out << "(the block goes on in " << *source << ")\n";
    }
  }
  out << "\n" << pointer << "\n";
}

}  // namespace ravok::host
