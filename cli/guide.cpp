// Where the host finds the user's guide, and the page and heading of the
// guide that explain a run status.
#include <filesystem>
#include <string>
#include <system_error>

#include "guide_places.h"
#include "host.h"

namespace ravok::host {

namespace fs = std::filesystem;

GuidePlaces Build_Guide_Places() {
  return {RAVOK_GUIDE_FROM_EXECUTABLE, RAVOK_GUIDE_IN_SOURCES, RAVOK_GUIDE_INSTALLED};
}

std::string Executable_Path() {
  std::error_code error;
  const fs::path path = fs::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path, which makes Guide_Folder skip its first place.
  return error ? std::string() : path.string();
}

// Takes the first folder that holds errors.md; the installed folder is returned untested, as the
// last resort.
std::string Guide_Folder(const std::string& executable, const GuidePlaces& places) {
  std::error_code error;
  if (!executable.empty() && !places.from_executable.empty()) {
    // The path is folded as text: /a/bin/ravok with ../doc gives /a/doc.
    const fs::path beside =
        (fs::path(executable).parent_path() / places.from_executable).lexically_normal();
    if (fs::is_regular_file(beside / "errors.md", error)) return beside.string();
  }
  if (fs::is_regular_file(fs::path(places.in_sources) / "errors.md", error)) {
    return places.in_sources;
  }
  return places.installed;
}

// Status 107 gives input-data-error-7 and 203 gives runtime-error-3. Statuses outside the three
// cases, 100 and 200 among them, give an empty text, which callers take as "nothing in the guide
// to point to".
std::string Guide_Anchor(int status) {
  if (status >= 101 && status <= 199) return "input-data-error-" + std::to_string(status - 100);
  if (status >= 201 && status <= 299) return "runtime-error-" + std::to_string(status - 200);
  if (status == 999) return "internal-error";
  return "";
}

std::string Guide_Pointer(int status, const std::string& guide_folder) {
  const std::string anchor = Guide_Anchor(status);
  if (anchor.empty()) return "";
  return "User's guide: " + (fs::path(guide_folder) / "errors.md").string() + "#" + anchor;
}

}  // namespace ravok::host
