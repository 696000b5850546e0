// The built `ravok` program, run in a temporary directory as a user would.
#pragma once

#include <string>

#include "support/test_support.h"

namespace ravok::test {

struct Outcome {
  int exit_code = -1;
  std::string out;  // standard output; the standard error goes to stderr.txt
};

// Runs `ravok ARGUMENTS` in `dir`; `launcher` goes before the program (a
// time bound, an environment setting).
Outcome Run_Cli(const TempDir& dir, const std::string& arguments, const std::string& launcher = "");

}  // namespace ravok::test
