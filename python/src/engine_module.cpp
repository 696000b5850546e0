// The compiled part of the Python package: ravok._engine. It runs analyses
// through the engine's core run (the reentrant one behind RGO_Run and
// RGO_Run_Text) and hands back the results record as NumPy arrays, without
// reading any output file; a run without files hands back the texts of its
// report, plot file, messages and JSON results too. Runs release the
// interpreter lock, so that run_many's threads analyse in parallel. Paths go
// in and come back as bytes (the file system's own names, whatever their
// encoding).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/result_fields.h"
#include "api/run_pool.h"
#include "ravok_core.h"

namespace py = pybind11;

namespace {

// What a caller asks of one run.
struct RunRequest {
  std::string input;
  std::string outdir;  // empty: beside the input
  bool decimal_comma = false;
  std::string working_directory;  // empty: the process's current directory
  bool fixed_clock = false;
  std::vector<int> fixed_time;  // year, month, day, hour, minute, second
  // A run without files: the outputs are kept as texts (and the JSON
  // results document with them when `json`); with `from_text` the input is
  // `text`, shown by the name `input` ("(memory)" when empty).
  bool write = true;
  bool json = false;
  bool from_text = false;
  std::string text;
};

// A path as the caller gives it (bytes, or a str taken as UTF-8): no file
// name holds a NUL byte, and the engine would cut the name short at one.
std::string Checked_Path(const std::string& path, const char* what) {
  if (path.find('\0') != std::string::npos) {
    throw py::value_error(std::string("the ") + what + " holds a NUL byte");
  }
  return path;
}

// Year, month, day, hour, minute, second of a date and time the report can
// show.
std::vector<int> Checked_Time(const std::vector<int>& time) {
  if (time.size() != 6) {
    throw py::value_error(
        "fixed_time needs six whole numbers: year, month, day, hour, minute, "
        "second; " +
        std::to_string(time.size()) + " given");
  }
  if (!ravok::Valid_Calendar_Time({time[0], time[1], time[2], time[3], time[4], time[5]})) {
    std::string given;
    for (int value : time) given += (given.empty() ? "" : ", ") + std::to_string(value);
    throw py::value_error("fixed_time (" + given +
                          ") is not a date of years 1 to 9999 with a time from 00:00:00 to "
                          "23:59:59");
  }
  return time;
}

// A text of the engine (a warning's, which may quote the input) as a str,
// whatever the encoding of the input it quotes.
py::str Text(const std::string& text) {
  PyObject* decoded =
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
  if (decoded == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(decoded);
}

struct RunReply {
  int status = 0;
  std::string report, plot, messages;
  ravok::RunTexts texts;  // a run without files
  ravok::RunResults results;
};

ravok::RunFileNames Names_For(const RunRequest& request) {
  return ravok::Output_Files_Of(request.input, request.outdir);
}

RunReply Run_One(const RunRequest& request) {
  ravok::RunEnvironment environment;
  environment.working_directory =
      request.working_directory.empty() ? ravok::Current_Directory() : request.working_directory;
  if (request.fixed_clock) {
    environment.fixed_clock = true;
    const std::vector<int>& t = request.fixed_time;
    environment.fixed_time = {t[0], t[1], t[2], t[3], t[4], t[5]};
  }
  RunReply reply;
  const int mode = request.decimal_comma ? 2 : 1;
  if (!request.write || request.from_text) {
    ravok::RunMedia media;
    media.input_in_memory = request.from_text;
    media.input_text = request.text;
    media.outputs_in_memory = true;
    const ravok::RunFileNames names{request.input, "", "", "",
                                    request.json ? ravok::kMemoryName : ""};
    reply.status =
        ravok::Run_Analysis_With(names, media, mode, environment, &reply.texts, &reply.results);
    return reply;
  }
  const ravok::RunFileNames names = Names_For(request);
  reply.report = names.report;
  reply.plot = names.plot;
  reply.messages = names.messages;
  reply.status = ravok::Run_Analysis(names, mode, environment, &reply.results);
  return reply;
}

using ravok::LoadCaseSummary;
using ravok::NodeResult;

// One column of the node results as a NumPy array.
py::array_t<double> Column(const std::vector<NodeResult>& nodes, double NodeResult::*field) {
  py::array_t<double> array(static_cast<py::ssize_t>(nodes.size()));
  auto out = array.mutable_unchecked<1>();
  for (std::size_t i = 0; i < nodes.size(); ++i) out(static_cast<py::ssize_t>(i)) = nodes[i].*field;
  return array;
}

py::dict Load_Case_Dict(int number, const ravok::LoadCaseResults& record) {
  const LoadCaseSummary& s = record.summary;
  py::dict summary;
  summary["analysed"] = s.analysed;
  summary["completed"] = s.completed;
  summary["iterations"] = s.iterations;
  summary["head_type"] = s.i_Type_BC;
  summary["zero_deflection_points"] = s.zero_deflection_points;
  for (const auto& value : ravok::kHeadValues) summary[value.name] = s.*(value.member);
  for (const auto& value : ravok::kSummaryValues) summary[value.name] = s.*(value.member);
  py::dict nodes;
  for (const auto& column : ravok::kNodeColumns) {
    nodes[column.name] = Column(record.nodes, column.member);
  }
  py::dict load_case;
  load_case["number"] = number;
  load_case["summary"] = summary;
  load_case["nodes"] = nodes;
  return load_case;
}

py::dict Reply_Dict(const RunRequest& request, RunReply& reply) {
  py::dict result;
  // An input text without a name is shown as the engine shows it.
  const bool unnamed = request.from_text && request.input.empty();
  result["input"] = py::bytes(unnamed ? std::string(ravok::kMemoryName) : request.input);
  result["status"] = reply.status;
  if (request.write && !request.from_text) {
    result["report"] = py::bytes(reply.report);
    result["plot"] = py::bytes(reply.plot);
    result["messages"] = py::bytes(reply.messages);
  } else {
    // Handed over without a copy: each text becomes bytes when asked for.
    result["texts"] = py::cast(std::move(reply.texts));
  }
  result["units"] = reply.results.units == 1 ? "USCS" : reply.results.units == 2 ? "SI" : "";
  py::list warnings;
  for (const ravok::WarningResult& w : reply.results.outcome.warnings) {
    py::dict warning;
    warning["number"] = w.number;
    warning["count"] = w.count;
    warning["text"] = Text(w.text);
    warnings.append(warning);
  }
  result["warnings"] = warnings;
  py::list cases;
  for (std::size_t c = 0; c < reply.results.cases.size(); ++c) {
    cases.append(Load_Case_Dict(static_cast<int>(c + 1), reply.results.cases[c]));
  }
  result["load_cases"] = cases;
  return result;
}

py::dict Run(const RunRequest& request) {
  RunReply reply;
  {
    py::gil_scoped_release release;
    reply = Run_One(request);
  }
  return Reply_Dict(request, reply);
}

// Many runs on `jobs` threads, none holding the interpreter lock while it
// analyses; the results in the order of the requests. The calling thread
// looks for signals meanwhile: when a handler raises (KeyboardInterrupt for
// Ctrl-C), no further run starts, the runs under way finish and the
// exception goes to the caller.
py::list Run_Many(const std::vector<RunRequest>& requests, int jobs) {
  std::vector<RunReply> replies(requests.size());
  bool interrupted = false;
  {
    py::gil_scoped_release release;
    ravok::Run_On_Threads(
        requests.size(), jobs, [&](std::size_t j) { replies[j] = Run_One(requests[j]); },
        [&] {
          const py::gil_scoped_acquire acquire;
          interrupted = PyErr_CheckSignals() != 0;
          return !interrupted;
        });
  }
  if (interrupted) throw py::error_already_set();
  py::list results;
  for (std::size_t j = 0; j < requests.size(); ++j)
    results.append(Reply_Dict(requests[j], replies[j]));
  return results;
}

}  // namespace

PYBIND11_MODULE(_engine, module) {
  module.doc() = "The Ravok engine: lateral-load analysis of a single pile by the p-y method.";
  py::class_<ravok::RunTexts>(module, "RunTexts")
      .def_property_readonly("report",
                             [](const ravok::RunTexts& texts) { return py::bytes(texts.report); })
      .def_property_readonly("plot",
                             [](const ravok::RunTexts& texts) { return py::bytes(texts.plot); })
      .def_property_readonly("messages",
                             [](const ravok::RunTexts& texts) { return py::bytes(texts.messages); })
      .def_property_readonly("json",
                             [](const ravok::RunTexts& texts) { return py::bytes(texts.json); });
  // The paths are refused with a NUL byte and read back as bytes; the time
  // is refused unless the report can show it.
  const auto path = [](std::string RunRequest::*member, const char* what) {
    return std::make_pair(
        [member](const RunRequest& request) { return py::bytes(request.*member); },
        [member, what](RunRequest& request, const std::string& value) {
          request.*member = Checked_Path(value, what);
        });
  };
  const auto input = path(&RunRequest::input, "input path");
  const auto outdir = path(&RunRequest::outdir, "output folder");
  const auto folder = path(&RunRequest::working_directory, "working directory");
  py::class_<RunRequest>(module, "RunRequest")
      .def(py::init<>())
      .def_property("input", input.first, input.second)
      .def_property("outdir", outdir.first, outdir.second)
      .def_readwrite("decimal_comma", &RunRequest::decimal_comma)
      .def_property("working_directory", folder.first, folder.second)
      .def_readwrite("fixed_clock", &RunRequest::fixed_clock)
      .def_property(
          "fixed_time", [](const RunRequest& request) { return request.fixed_time; },
          [](RunRequest& request, const std::vector<int>& time) {
            request.fixed_time = Checked_Time(time);
          })
      .def_readwrite("write", &RunRequest::write)
      .def_readwrite("json", &RunRequest::json)
      .def_readwrite("from_text", &RunRequest::from_text)
      .def_property(
          "text", [](const RunRequest& request) { return py::bytes(request.text); },
          [](RunRequest& request, const py::bytes& text) { request.text = text; });
  module.def("run", &Run, py::arg("request"),
             "Runs one analysis; returns its status, warnings and results.");
  module.def("run_many", &Run_Many, py::arg("requests"), py::arg("jobs"),
             "Runs many analyses on `jobs` threads; returns their results in order.");
  module.def("engine_version", [] { return std::string(ravok::Build_Version_String()); });
  module.def("release", [] { return std::string(ravok::Build_Release()); });
  // What a run status means, from the engine's one table of it.
  module.def("exit_code_for_status", &ravok::Exit_Code_For_Status, py::arg("status"));
  module.def("describe_status", &ravok::Describe_Status, py::arg("status"));
  module.def(
      "status_ended", [](int status) { return std::string(ravok::Status_Meaning(status).ended); },
      py::arg("status"));
}
