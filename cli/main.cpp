/*
 * Passes the arguments, without the program name, to the host.
 */
#include <string>
#include <vector>

#include "host.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return ravok::host::Main(arguments);
}
