// One line of a text file read with a bound on its length, so that a file
// that is no list of lines (a binary file, one endless line) never fills
// the memory.
#include <cstdio>
#include <string>

#include "host.h"

namespace ravok::host {

bool Read_Bounded_Line(std::FILE* file, std::string& line, std::size_t limit, bool& too_long) {
  line.clear();
  too_long = false;
  int c = 0;
  while ((c = std::getc(file)) != EOF && c != '\n') {
    if (line.size() == limit) {
      too_long = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  return c != EOF || !line.empty();
}

}  // namespace ravok::host
