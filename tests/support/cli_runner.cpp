/*
 * Runs the built program through a shell pipe and hands back its standard output and exit code.
 */
#include "support/cli_runner.h"

#include <sys/wait.h>

#include <cstdio>

namespace ravok::test {

Outcome Run_Cli(const TempDir& dir, const std::string& arguments, const std::string& launcher) {
  const std::string command = "cd '" + dir.path() + "' && " + launcher + "'" + RAVOK_CLI_PATH +
                              "' " + arguments + " 2>stderr.txt";
  Outcome outcome;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    outcome.out.append(buffer, count);
  const int status = pclose(pipe);
  // -1 stands for a shell that did not exit normally, the same value a failed popen leaves.
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace ravok::test
