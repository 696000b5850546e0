// "ravok batch": many analyses in one process, N at a time on N threads.
// Every analysis is one call of the engine's core run with its own run
// state and files, so one input's error never touches another's results.
// Progress goes to the standard error stream (a bar on a terminal, plain
// lines otherwise); the summary CSV holds one row per load case of every
// input, in input order.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/run_pool.h"
#include "host.h"
#include "ravok_core.h"

namespace ravok::host {

namespace {

namespace fs = std::filesystem;

struct BatchJob {
  RunFileNames names;
};

// What the summary keeps of one analysis.
struct BatchOutcome {
  bool ran = false;
  int status = 0;
  int exit_code = kExitOk;
  std::string problem;  // why the input could not be read
  double seconds = 0.0;
  int units = 1;
  std::vector<LoadCaseSummary> cases;
};

// What a batch writes: "--outputs all" (the default) the three files of
// every input and the summary, "summary" the summary alone, "none" nothing
// (the exit code and the count of normal ends). Without the per-input files
// many threads no longer wait on the file system for each other.
enum class BatchOutputs { kAll, kSummary, kNone };

struct BatchOptions {
  int jobs = 0;
  bool decimal_comma = false;
  BatchOutputs outputs = BatchOutputs::kAll;
  std::string summary = "batch-summary.csv";
  std::string manifest;
  std::vector<std::string> inputs;
};

int Batch_Usage_Error(const std::string& message) {
  std::cerr << "ravok batch: " << message << "\n";
  return kExitUsage;
}

// The longest line a manifest may hold: the longest path name Linux opens
// (PATH_MAX, 4096 bytes with its terminating NUL), blanks around it
// included. A longer line is no input name (a binary file, a device that
// never ends a line) and is refused before it fills the memory.
constexpr std::size_t kManifestLineLimit = 4096;

int Manifest_Line_Error(const std::string& path, std::size_t number, const std::string& problem) {
  std::cerr << "ravok batch: " << path << ", line " << number << ": " << problem << "\n";
  return kExitUsage;
}

// The input names of a manifest: one per line, blank lines and lines
// starting with '#' skipped, leading and trailing blanks removed, relative
// names taken relative to the manifest's folder. The manifest must be a
// regular file (a device or a FIFO may never end); a line too long or
// holding a NUL byte (which would cut the name short) is a usage error.
int Read_Manifest(const std::string& path, std::vector<std::string>& inputs) {
  if (const std::string problem = Input_File_Problem(path); !problem.empty()) {
    std::cerr << "ravok batch: cannot read the manifest " << path << ": " << problem << "\n";
    return kExitNoInput;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::cerr << "ravok batch: cannot read the manifest " << path << ": " << std::strerror(errno)
              << "\n";
    return kExitNoInput;
  }
  const fs::path folder = fs::path(path).parent_path();
  std::string line;
  bool too_long = false;
  int code = kExitOk;
  for (std::size_t number = 1;
       code == kExitOk && Read_Bounded_Line(file, line, kManifestLineLimit, too_long); ++number) {
    if (too_long) {
      code = Manifest_Line_Error(path, number,
                                 "longer than " + std::to_string(kManifestLineLimit) +
                                     " characters; a manifest names one input data file per line");
      break;
    }
    if (line.find('\0') != std::string::npos) {
      code = Manifest_Line_Error(path, number, "holds a NUL byte, which no file name can hold");
      break;
    }
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::size_t last = line.find_last_not_of(" \t\r");
    const fs::path name = line.substr(first, last - first + 1);
    inputs.push_back(name.is_absolute() || folder.empty() ? name.string()
                                                          : (folder / name).string());
  }
  std::fclose(file);
  return code;
}

bool Outputs_Choice(const std::string& text, BatchOutputs& outputs) {
  constexpr std::pair<std::string_view, BatchOutputs> kChoices[] = {
      {"all", BatchOutputs::kAll},
      {"summary", BatchOutputs::kSummary},
      {"none", BatchOutputs::kNone}};
  for (const auto& [name, choice] : kChoices) {
    if (text != name) continue;
    outputs = choice;
    return true;
  }
  return false;
}

int Parse_Options(const std::vector<std::string>& arguments, BatchOptions& options) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&](std::string& target) { return Take_Option_Value(arguments, i, target); };
    std::string text;
    if (argument == "-j" || argument == "--jobs") {
      if (!value(text)) return Batch_Usage_Error(argument + " needs a number of analyses");
      char* end = nullptr;
      const long jobs = std::strtol(text.c_str(), &end, 10);
      if (*end != '\0' || jobs < 1 || jobs > 1024) {
        return Batch_Usage_Error(argument + " needs a whole number from 1 to 1024");
      }
      if (jobs > 1 && !kPoolHasThreads) {
        return Batch_Usage_Error(argument + " " + text +
                                 ": this build has no threads and runs one analysis at a time; "
                                 "use -j 1 (or the native host for more)");
      }
      options.jobs = static_cast<int>(jobs);
    } else if (argument == "--decimal-comma") {
      options.decimal_comma = true;
    } else if (argument == "--summary") {
      if (!value(options.summary)) return Batch_Usage_Error("--summary needs a file name");
    } else if (argument == "--outputs") {
      if (!value(text) || !Outputs_Choice(text, options.outputs)) {
        return Batch_Usage_Error("--outputs needs all, summary or none");
      }
    } else if (argument == "--manifest") {
      if (!value(options.manifest)) return Batch_Usage_Error("--manifest needs a file name");
    } else if (!argument.empty() && argument[0] == '-') {
      return Batch_Usage_Error("unknown option " + argument);
    } else {
      options.inputs.push_back(argument);
    }
  }
  if (!options.manifest.empty()) {
    if (!options.inputs.empty()) {
      return Batch_Usage_Error("name the inputs either on the command line or in a manifest");
    }
    if (const int code = Read_Manifest(options.manifest, options.inputs); code != kExitOk) {
      return code;
    }
  }
  if (options.inputs.empty()) return Batch_Usage_Error("name the input data files to analyse");
  if (options.jobs == 0) {
    options.jobs =
        kPoolHasThreads ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) : 1;
  }
  return kExitOk;
}

// The three outputs of every input beside it (STEM.out, STEM.plt,
// STEM.msg), and the summary, as far as the batch writes them. No file may
// be written twice or replace an input or the manifest: such a batch is
// refused before any analysis.
int Plan_Jobs(const BatchOptions& options, std::vector<BatchJob>& jobs) {
  std::unordered_map<std::string, std::string> owner;  // file -> what it is
  if (!options.manifest.empty()) {
    owner.emplace(Canonical_File_Name(options.manifest), "the manifest " + options.manifest);
  }
  for (const std::string& input : options.inputs) {
    const auto [at, added] =
        owner.emplace(Canonical_File_Name(input), "the input data file " + input);
    if (!added) {
      return Batch_Usage_Error(at->second.starts_with("the manifest")
                                   ? input + " is the manifest itself"
                                   : input + " is named twice");
    }
  }
  for (const std::string& input : options.inputs) {
    BatchJob job;
    job.names = Output_Files_Of(input);
    if (options.outputs != BatchOutputs::kAll) {
      jobs.push_back(std::move(job));
      continue;
    }
    for (const std::string* output : {&job.names.report, &job.names.plot, &job.names.messages}) {
      const auto [at, added] = owner.emplace(Canonical_File_Name(*output), "an output of " + input);
      if (!added) {
        return Batch_Usage_Error(*output + ", " + "an output of " + input + ", is also " +
                                 at->second);
      }
    }
    jobs.push_back(std::move(job));
  }
  if (options.outputs == BatchOutputs::kNone) return kExitOk;
  if (const auto at = owner.find(Canonical_File_Name(options.summary)); at != owner.end()) {
    return Batch_Usage_Error("the summary " + options.summary + " would replace " + at->second);
  }
  return kExitOk;
}

BatchOutcome Run_Job(const BatchJob& job, bool decimal_comma, const RunEnvironment& environment) {
  BatchOutcome outcome;
  outcome.problem = Input_File_Problem(job.names.input);
  if (!outcome.problem.empty()) {
    outcome.exit_code = kExitNoInput;
    return outcome;
  }
  const auto start = std::chrono::steady_clock::now();
  RunResults results;
  outcome.status = Run_Analysis(job.names, decimal_comma ? 2 : 1, environment, &results);
  // With a fixed clock every elapsed time is zero, so that repeated batches
  // write identical summaries.
  outcome.seconds =
      environment.fixed_clock
          ? 0.0
          : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.ran = true;
  outcome.exit_code = Exit_Code_For_Status(outcome.status);
  outcome.units = results.units;
  for (const LoadCaseResults& record : results.cases) outcome.cases.push_back(record.summary);
  return outcome;
}

// Progress: a bar redrawn in place on a terminal, one line per finished
// analysis otherwise.
class Progress {
 public:
  explicit Progress(std::size_t total) : total_(total), terminal_(isatty(STDERR_FILENO) != 0) {}

  void Finished(const BatchJob& job, const BatchOutcome& outcome) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++done_;
    if (!terminal_) {
      std::cerr << "[" << done_ << "/" << total_ << "] " << job.names.input << ": "
                << (outcome.ran ? "status " + std::to_string(outcome.status)
                                : "cannot read: " + outcome.problem)
                << "\n";
      return;
    }
    constexpr std::size_t kWidth = 40;
    const std::size_t filled = total_ == 0 ? kWidth : done_ * kWidth / total_;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
              << done_ << "/" << total_ << std::flush;
    if (done_ == total_) std::cerr << "\n";
  }

 private:
  std::mutex mutex_;
  std::size_t total_;
  std::size_t done_ = 0;
  bool terminal_;
};

// A number as the shortest text that reads back to the same double.
std::string Exact(double value) {
  char text[32];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

bool Write_Summary(const std::string& path, const std::vector<BatchJob>& jobs,
                   const std::vector<BatchOutcome>& outcomes) {
  std::ofstream file(path);
  file << "input,status,exit_code,units,load_case,converged,head_deflection,max_moment,"
          "max_moment_depth,seconds\n";
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    const BatchOutcome& outcome = outcomes[j];
    const std::string head = Field(jobs[j].names.input) + "," +
                             (outcome.ran ? std::to_string(outcome.status) : "") + "," +
                             std::to_string(outcome.exit_code) + "," +
                             (outcome.ran ? (outcome.units == 1 ? "USCS" : "SI") : "") + ",";
    const std::string time = outcome.ran ? Exact(outcome.seconds) : "";
    bool any = false;
    for (std::size_t c = 0; c < outcome.cases.size(); ++c) {
      const LoadCaseSummary& s = outcome.cases[c];
      if (!s.analysed) continue;
      any = true;
      // Depths are kept in inches in US customary runs and written in feet.
      const double depth = outcome.units == 1 ? s.max_moment_depth / 12.0 : s.max_moment_depth;
      file << head << (c + 1) << "," << (s.completed ? 1 : 0) << ","
           << (s.completed ? Exact(s.head_deflection) : "") << ","
           << (s.completed ? Exact(s.max_moment) : "") << "," << (s.completed ? Exact(depth) : "")
           << "," << time << "\n";
    }
    if (!any) file << head << ",,,,," << time << "\n";
  }
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace

int Batch_Command(const std::vector<std::string>& arguments) {
  BatchOptions options;
  if (const int code = Parse_Options(arguments, options); code != kExitOk) return code;
  std::vector<BatchJob> jobs;
  if (const int code = Plan_Jobs(options, jobs); code != kExitOk) return code;

  RunEnvironment environment = Host_Environment();
  environment.write_output_files = options.outputs == BatchOutputs::kAll;
  std::vector<BatchOutcome> outcomes(jobs.size());
  Progress progress(jobs.size());
  Run_On_Threads(
      jobs.size(), options.jobs,
      [&](std::size_t j) {
        outcomes[j] = Run_Job(jobs[j], options.decimal_comma, environment);
        progress.Finished(jobs[j], outcomes[j]);
      },
      [] { return true; });

  int exit_code = kExitOk;
  std::size_t normal = 0;
  for (const BatchOutcome& outcome : outcomes) {
    exit_code = std::max(exit_code, outcome.exit_code);
    if (outcome.exit_code == kExitOk) ++normal;
  }
  if (options.outputs == BatchOutputs::kNone) {
    std::cout << normal << " of " << jobs.size() << " analyses ended normally\n";
    return exit_code;
  }
  if (!Write_Summary(options.summary, jobs, outcomes)) {
    std::cerr << "ravok batch: cannot write the summary " << options.summary << "\n";
    return kExitRuntimeError;
  }
  std::cout << normal << " of " << jobs.size() << " analyses ended normally; summary in "
            << options.summary << "\n";
  return exit_code;
}

}  // namespace ravok::host
