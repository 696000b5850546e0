// Numbered error blocks: the heading "**** Input Data Error No. N ****" or
// "**** Runtime Error No. N ****", an empty line and the lines of the block,
// written to the report, the runtime message file or both; then, for an
// error that ends the run, the stop with that error's status.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "run/run_state.h"

namespace ravok {

enum class ErrorKind { kInputData, kRuntime };

// The files a block goes to.
enum class BlockFiles { kReport, kMessages, kBoth };

struct NumberedError {
  ErrorKind kind = ErrorKind::kInputData;
  int number = 0;
  BlockFiles files = BlockFiles::kBoth;
  int blank_lines_before = 0;  // empty lines written before the heading
  // False for a block written while the run goes on, or whose caller sets a
  // status of its own.
  bool stops_run = true;
};

// "**** Input Data Error No. 5 ****", "**** Runtime Error No. 13 ****".
std::string Error_Heading(ErrorKind kind, int number);

// The rest of a block in one file, after its lines: text with numbers in the
// file's decimal symbol, or lines that differ between the two files.
using BlockTail = std::function<void(OutputFile& file)>;

// Writes to each file of the block (the message file before the report) the
// empty lines before the heading, the heading, an empty line, the lines and
// the tail; then stops the run with Input Data Error N or Runtime Error N
// when the error ends the run.
void Write_Error_Block(RunState& state, const NumberedError& error,
                       std::initializer_list<std::string_view> lines, const BlockTail& tail = {});

// A Runtime Error block on the standard error stream (two empty lines, the
// heading, an empty line, the lines): for errors raised before the report
// and the message file are open, or that those files can no longer hold.
void Write_Block_To_Standard_Error(int runtime_error,
                                   std::initializer_list<std::string_view> lines);

}  // namespace ravok
