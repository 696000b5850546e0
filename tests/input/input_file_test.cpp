// The input data file read line by line: nothing after "END" is read, a
// file that runs past the bound before "END" is Input Data Error 35 instead
// of filling the memory, and a byte-order mark at the start is dropped.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "input/input_file.h"
#include "input/input_reader.h"
#include "run/run_state.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

struct FileRead {
  int status = 0;
  std::size_t bytes_read = 0;
  std::string report;
};

// Reads `contents` from a file as the run does, with a bound of
// `max_bytes` on what may be read before "END".
FileRead Read_From_File(const std::string& contents, std::size_t max_bytes) {
  TempDir dir;
  Write_File(dir.File("in.dat"), contents);
  auto state = std::make_unique<RunState>();
  Open_Output(state->report, dir.File("r.out"), false);
  Open_Output(state->messages, dir.File("r.msg"), false);
  std::FILE* file = std::fopen(dir.File("in.dat").c_str(), "rb");
  Attach_Input_File(state->input, file, max_bytes);
  state->input.next = 1;
  if (Have_Line(state->input, 0)) Read_Input_Data(*state);
  FileRead read{state->i_Error_Code, state->input.bytes_read, ""};
  std::fclose(file);
  Close_Output(state->report);
  Close_Output(state->messages);
  read.report = Read_File(dir.File("r.out"));
  return read;
}

TEST(InputFile, ReadsUpToEndAndNoFurther) {
  const std::string problem = Input_With("LOADING\n1\n1 1 25.0 0 0 1\n");
  // 2 MB of blank lines after "END", with a bound of 64 KB: never read.
  const FileRead after_end = Read_From_File(problem + std::string(2u << 20, '\n'), 1u << 16);
  EXPECT_EQ(after_end.status, 0) << after_end.report;
  EXPECT_LT(after_end.bytes_read, 1u << 16);
  // The same blank lines inside a statement (which goes on to the next line
  // that holds values): the bound stops the reader.
  const std::string before_end =
      Input_With("LOADING\n1\n" + std::string(2u << 20, '\n') + "1 1 25.0 0 0 1\n");
  const FileRead refused = Read_From_File(before_end, 1u << 16);
  EXPECT_EQ(refused.status, 135);
  EXPECT_LE(refused.bytes_read, (1u << 16) + 4096);
  EXPECT_TRUE(Contains(refused.report, "**** Input Data Error No. 35 ****"));
  // One line that never ends is refused the same way.
  const FileRead endless =
      Read_From_File("RAVOKP10\nTITLE\n" + std::string(1u << 20, 'x'), 1u << 16);
  EXPECT_EQ(endless.status, 135);
}

// Common editors start a UTF-8 file with a byte-order mark; it is not part
// of the format tag.
TEST(InputFile, ByteOrderMarkIsDropped) {
  const std::string problem = "\xEF\xBB\xBF" + Input_Of(Problem{});
  const RunOutput whole = Run_Input(problem);
  EXPECT_EQ(whole.status, 0) << whole.report;
  TempDir dir;
  Write_File(dir.File("in.dat"), problem);
  std::FILE* file = std::fopen(dir.File("in.dat").c_str(), "rb");
  InputText input;
  Attach_Input_File(input, file);
  ASSERT_TRUE(Have_Line(input, 0));
  std::fclose(file);
  EXPECT_EQ(input.lines[0], "RAVOKP10");
}

// The lines of a file and of the same bytes held in memory are one and the
// same: split at each line feed, a carriage return before it dropped, every
// other byte (a NUL, a lone carriage return) kept, a last line without its
// line feed read, and the bound met at the same line.
TEST(InputFile, FileAndTextInMemoryGiveTheSameLines) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t max_bytes;
  };
  const Case cases[] = {
      {"line ends", "RAVOKP10\r\nTITLE\nlast line without its feed", kMaxInputBytes},
      {"empty", "", kMaxInputBytes},
      {"only line feeds", "\n\n\n", kMaxInputBytes},
      {"bytes kept", "a\0b\nc\rd\r\r\n\xEF\xBB\xBF\n"s, kMaxInputBytes},
      {"byte-order mark", "\xEF\xBB\xBFRAVOKP10\nEND\n", kMaxInputBytes},
      {"lines longer than a block read ahead",
       std::string(40000, 'a') + "\n" + std::string(20000, 'b') + "\nc", kMaxInputBytes},
      {"bound within a line", "12345\n" + std::string(100, 'x') + "\nafter\n", 50},
      {"bound at a line feed", "1234\n1234\n1234\n", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Write_File(dir.File("in.dat"), c.bytes);
    std::FILE* file = std::fopen(dir.File("in.dat").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    InputText from_file;
    Attach_Input_File(from_file, file, c.max_bytes);
    InputText from_text;
    Attach_Input_Text(from_text, c.bytes, c.max_bytes);
    for (std::size_t i = 0; i < 10; ++i) {
      const bool have = Have_Line(from_file, i);
      EXPECT_EQ(Have_Line(from_text, i), have) << i;
      if (!have) break;
    }
    std::fclose(file);
    EXPECT_EQ(from_text.lines, from_file.lines);
    EXPECT_EQ(from_text.too_large, from_file.too_large);
    EXPECT_EQ(from_text.bytes_read, from_file.bytes_read);
  }
  // What the lines are, for the cases where the split could go wrong.
  // (The text read must outlive the reading.)
  const std::string bytes = "a\0b\nc\rd\r\r\n\xEF\xBB\xBF\n"s;
  InputText text;
  Attach_Input_Text(text, bytes);
  while (Have_Line(text, text.lines.size())) {
  }
  EXPECT_EQ(text.lines, (std::vector<std::string>{"a\0b"s, "c\rd\r", "\xEF\xBB\xBF"}));
  const std::string bounded = "1234\n1234\n1234\n";
  Attach_Input_Text(text, bounded, 10);
  EXPECT_TRUE(Have_Line(text, 1));
  EXPECT_FALSE(Have_Line(text, 2));
  EXPECT_TRUE(text.too_large);
}

}  // namespace
}  // namespace ravok::test
