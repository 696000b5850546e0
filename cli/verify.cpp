// "ravok verify": runs the verification manual through this executable. The
// manual's runner is the Python package beside the program (its module
// ravok.verify); the host finds the package, the problem files and a Python
// interpreter, and starts
//   python -c BOOTSTRAP PACKAGE_DIR --engine THIS --problems DIR [ARGS...]
// whose exit code it returns: 0 every problem passes, 1 a problem fails,
// 2 the manual could not be run. When Python, the package or the problem
// files cannot be found it says so with the remedy and exits 69.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "host.h"

extern char** environ;

namespace ravok::host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kVerifyUsage =
    "Usage:\n"
    "  ravok verify [--out DIR] [--only ID...] [--keep-runs] [--problems DIR]\n"
    "      Run the verification manual: every problem of the installed manual is\n"
    "      analysed by this program and compared with its expected values (closed\n"
    "      forms, published formulas and the models' published equations, each with\n"
    "      its tolerance). Writes DIR/index.html, the report, and\n"
    "      DIR/verification.json, its summary (default DIR: ./ravok-verification).\n"
    "      --only runs the named problems, --keep-runs keeps every run's files in\n"
    "      DIR/runs. Needs Python 3 with NumPy and matplotlib.\n"
    "\n"
    "Exit codes: 0 every problem passes, 1 one or more problems fail, 2 the manual\n"
    "could not be run, 64 usage error, 69 Python, the ravok package or the problem\n"
    "files not found.\n";

// Imports the runner from the package folder given as its first argument;
// a missing NumPy or matplotlib is reported with the remedy (exit 69).
constexpr const char* kBootstrap =
    "import sys\n"
    "sys.path.insert(0, sys.argv[1])\n"
    "try:\n"
    "    from ravok.verify import main\n"
    "except ImportError as error:\n"
    "    sys.stderr.write('ravok verify: the Python package ravok cannot be loaded (%s). '\n"
    "                     'Install NumPy and matplotlib for %s (Debian: apt-get install '\n"
    "                     'python3-numpy python3-matplotlib).\\n' % (error, sys.executable))\n"
    "    sys.exit(69)\n"
    "sys.exit(main(sys.argv[2:]))\n";

#ifndef RAVOK_PYTHON
#define RAVOK_PYTHON ""
#endif

fs::path Own_Path() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : path;
}

bool Is_Executable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

// An interpreter named with a folder as it is, a bare name found on PATH.
fs::path Resolve_Program(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return Is_Executable(name) ? fs::path(name) : fs::path();
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
    if (end > start && Is_Executable(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

// The Python package: build/python in a build tree, or the site-packages
// folder of an installation (prefix/lib*/python3.N/site-packages).
std::vector<fs::path> Package_Folders(const fs::path& bin) {
  std::vector<fs::path> folders = {bin / "python"};
  std::error_code error;
  for (const char* lib : {"lib", "lib64"}) {
    const fs::path root = bin.parent_path() / lib;
    for (const auto& entry : fs::directory_iterator(root, error)) {
      if (entry.path().filename().string().starts_with("python3")) {
        folders.push_back(entry.path() / "site-packages");
        folders.push_back(entry.path() / "dist-packages");
      }
    }
  }
  return folders;
}

fs::path First_Holding(const std::vector<fs::path>& folders, const fs::path& marker) {
  std::error_code error;
  for (const fs::path& folder : folders) {
    if (fs::exists(folder / marker, error)) return folder;
  }
  return {};
}

std::string Listed(const std::vector<fs::path>& folders) {
  std::string text;
  for (const fs::path& folder : folders) text += "\n  " + folder.string();
  return text;
}

int Unavailable(const std::string& message) {
  std::cerr << "ravok verify: " << message << "\n";
  return kExitUnavailable;
}

int Run_Child(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return Unavailable("cannot start " + command[0]);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return Unavailable("lost the Python process");
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int Verify_Command(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") {
      std::cout << kVerifyUsage;
      return kExitOk;
    }
    if (arguments[i] == "--engine") {
      std::cerr << "ravok verify: the engine verified is this program itself\n\n" << kVerifyUsage;
      return kExitUsage;
    }
  }
  const fs::path own = Own_Path();
  if (own.empty()) return Unavailable("cannot find the path of this program (/proc/self/exe)");
  const fs::path bin = own.parent_path();
  const std::vector<fs::path> packages = Package_Folders(bin);
  const fs::path package = First_Holding(packages, fs::path("ravok") / "verify.py");
  if (package.empty()) {
    return Unavailable(
        "the Python package ravok is not beside this program; looked in:" + Listed(packages) +
        "\nBuild it with the engine (cmake --build BUILD, with Python 3 and pybind11) or install "
        "Ravok with it (cmake --install BUILD --prefix P).");
  }
  const std::vector<fs::path> manuals = {bin.parent_path() / "share" / "ravok" / "verification",
                                         bin / "share" / "ravok" / "verification"};
  const fs::path problems = First_Holding(manuals, "README.md");
  if (problems.empty()) {
    return Unavailable(
        "the problem files of the verification manual are not beside this "
        "program; looked in:" +
        Listed(manuals) + "\nReinstall Ravok (cmake --install BUILD --prefix P).");
  }
  fs::path python = Resolve_Program(RAVOK_PYTHON);
  if (python.empty()) python = Resolve_Program("python3");
  if (python.empty()) {
    return Unavailable(
        "no Python 3 interpreter (python3) on the PATH. Install Python 3 with "
        "NumPy and matplotlib (Debian: apt-get install python3 python3-numpy "
        "python3-matplotlib).");
  }
  std::vector<std::string> command = {
      python.string(), "-c",         kBootstrap,   package.string(),
      "--engine",      own.string(), "--problems", problems.string()};
  command.insert(command.end(), arguments.begin() + 1, arguments.end());
  return Run_Child(command);
}

}  // namespace ravok::host
