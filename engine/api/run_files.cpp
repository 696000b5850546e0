/*
 * Derives a run's file names from its input name and answers two questions about names: whether
 * two reach one file, and whether one can be read as input. Naming is pure path arithmetic and
 * touches no disk. The identity and input checks do query the file system, so their answers hold
 * only for that moment.
 */
#include "api/run_files.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ravok {

namespace fs = std::filesystem;

RunFileNames Output_Files_Of(const std::string& input, const std::string& folder) {
  const fs::path path(input);
  const std::string stem = path.stem().string();
  const fs::path where = folder.empty() ? path.parent_path() : fs::path(folder);
  // Only the last extension is dropped: "runs/a.b.inp" gives "runs/a.b.out".
  const auto named = [&](const char* extension) { return (where / (stem + extension)).string(); };
  return {input, named(".out"), named(".plt"), named(".msg")};
}

std::string Results_File_Of(const std::string& input, const std::string& folder) {
  const fs::path path(input);
  std::string extension = path.extension().string();
  // Folding case makes "P.JSON" yield "P.results.json"; the unsigned char cast is needed because
  // tolower is undefined for negative values.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const fs::path where = folder.empty() ? path.parent_path() : fs::path(folder);
  return (where / (path.stem().string() + (extension == ".json" ? ".results.json" : ".json")))
      .string();
}

std::string Canonical_File_Name(const std::string& name) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(name, error);
  // When links cannot be resolved, the name is only made absolute and tidied as text.
  return error ? fs::absolute(name, error).lexically_normal().string() : canonical.string();
}

FileIdentity File_Identity_Of(const std::string& name) {
  FileIdentity identity;
  identity.canonical = Canonical_File_Name(name);
  struct stat status {};
  // On failure `exists` stays false, leaving the canonical name as the sole key.
  if (stat(name.c_str(), &status) == 0) {
    identity.exists = true;
    identity.device = static_cast<unsigned long long>(status.st_dev);
    identity.inode = static_cast<unsigned long long>(status.st_ino);
  }
  return identity;
}

bool Same_File(const FileIdentity& a, const FileIdentity& b) {
  if (a.canonical == b.canonical) return true;
  // Catches hard links, whose canonical names differ; inode numbers are unique only within one
  // device.
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool Same_File(const std::string& a, const std::string& b) {
  return Same_File(File_Identity_Of(a), File_Identity_Of(b));
}

std::string Input_File_Problem(const std::string& name) {
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (error) return std::strerror(error.value());
  if (fs::is_directory(status)) return std::strerror(EISDIR);
  if (!fs::is_regular_file(status)) return "not a regular file";
  // A trial open reveals missing read permission, which the file type does not show.
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::strerror(errno);
  std::fclose(file);
  return "";
}

}  // namespace ravok
