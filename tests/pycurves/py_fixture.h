// A run state prepared up to the p-y curves from input text: read, unit
// labels, conversion to internal units, node table and equivalent depths,
// with the report, plot and message files in a temporary directory. Plus
// readers of the printed p-y blocks of the report.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/input_units.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {

// One pile layer line and its two property lines of the SOIL LAYERS section.
struct LayerInput {
  int type;
  double top;
  double bottom;
  std::string top_values;
  std::string bottom_values;
};

// An input file: a prismatic elastic circular pile, the given soil layers,
// one load case, and further sections (batter, multipliers, printed depths)
// in input order. US: `length` ft, 24-in pile; SI: `length` m, 610-mm pile.
inline std::string Pile_Input(const std::string& options, const std::vector<LayerInput>& layers,
                              const std::string& before_loading, const std::string& after_loading,
                              double length = 50.0, bool si = false) {
  std::ostringstream body;
  body << "SECTIONS\n1\n1\n11\n" << length << "\n2\n";
  if (si) {
    body << "2.5E+07\n610\n610\n292247\n292247\n6.79656E+09\n6.79656E+09\n";
  } else {
    body << "3.6E+06\n24\n24\n452.389\n452.389\n16286\n16286\n";
  }
  body << "SOIL LAYERS\n" << layers.size() << "\n";
  for (const LayerInput& layer : layers) {
    body << layer.type << " " << layer.top << " " << layer.bottom << "\n"
         << layer.top_values << "\n"
         << layer.bottom_values << "\n";
  }
  body << before_loading << "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n" << after_loading;
  return With_Options(options, body.str(), si);
}

// "DEPTHS OF PRINTED P-Y CURVES" with the given depths.
inline std::string Printed_Depths(const std::vector<double>& depths) {
  std::ostringstream text;
  text << "DEPTHS OF PRINTED P-Y CURVES\n" << depths.size() << "\n";
  for (std::size_t k = 0; k < depths.size(); ++k) text << k + 1 << " " << depths[k] << "\n";
  return text.str();
}

struct PYOutputs {
  std::string report;
  std::string plot;
  std::string messages;
};

class PYRun {
 public:
  explicit PYRun(const std::string& input) {
    ReadResult read = Read_Input(input);
    read_status_ = read.status();
    EXPECT_EQ(read_status_, 0) << read.report;
    state_ = std::move(read.state);
    RunState& state = *state_;
    Open_Output(state.report, dir_.File("report.txt"), false);
    Open_Output(state.plot, dir_.File("plot.txt"), false);
    Open_Output(state.messages, dir_.File("messages.txt"), false);
    if (read_status_ != 0) return;
    Prepare_Load_Cases(state);
    EXPECT_EQ(state.i_Error_Code, 0);
    // The node table of load case 1, as its analysis builds it.
    state.load_case.load_case = 1;
    Build_Node_Table(state);
  }
  ~PYRun() { Finish(); }
  PYRun(const PYRun&) = delete;
  PYRun& operator=(const PYRun&) = delete;

  RunState& state() { return *state_; }
  int status() const { return state_->i_Error_Code; }

  // Closes the files and returns what was written.
  const PYOutputs& Finish() {
    if (!finished_) {
      finished_ = true;
      Close_Output(state_->report);
      Close_Output(state_->plot);
      Close_Output(state_->messages);
      outputs_.report = Read_File(dir_.File("report.txt"));
      outputs_.plot = Read_File(dir_.File("plot.txt"));
      outputs_.messages = Read_File(dir_.File("messages.txt"));
    }
    return outputs_;
  }

  // Sets every nodal deflection (phantom nodes included) to y.
  void Deflect_All(double y) {
    NodeTable& nodes = state_->nodes;
    for (int i = -1; i <= nodes.nNodes + 2; ++i) Y(nodes, i) = y;
  }

 private:
  TempDir dir_;
  std::unique_ptr<RunState> state_;
  int read_status_ = 0;
  bool finished_ = false;
  PYOutputs outputs_;
};

// The report blocks of the printed curves, each from its title line to the
// next title (or the end).
inline std::vector<std::string> PY_Blocks(const std::string& report) {
  std::vector<std::string> blocks;
  const std::string title = "p-y Curve Computed Using";
  std::size_t at = report.find(title);
  while (at != std::string::npos) {
    const std::size_t next = report.find(title, at + 1);
    blocks.push_back(report.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return blocks;
}

// The value of the first line of `block` that starts with `label` (the
// number after "= " in column 56); NaN when there is no such line.
inline double Labelled(const std::string& block, const std::string& label) {
  std::istringstream lines(block);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, label.size(), label) != 0 || line.size() < 58) continue;
    if (line.substr(55, 2) != "= ") continue;
    return std::strtod(line.c_str() + 57, nullptr);
  }
  return std::nan("");
}

// The (y, p) rows of the curve table of a block.
inline std::vector<std::pair<double, double>> Curve_Rows(const std::string& block) {
  std::vector<std::pair<double, double>> rows;
  const std::string rule = "---------------   ---------------\n";
  const std::size_t at = block.find(rule);
  if (at == std::string::npos) return rows;
  std::istringstream lines(block.substr(at + rule.size()));
  std::string line;
  while (std::getline(lines, line) && !line.empty()) {
    std::istringstream values(line);
    double y = 0.0;
    double p = 0.0;
    values >> y >> p;
    rows.emplace_back(y, p);
  }
  return rows;
}

// The lines of `text` that start with `prefix` at column 105 of a plot
// record, i.e. the records of one kind.
inline std::vector<std::string> Plot_Records(const std::string& plot, const std::string& label) {
  std::vector<std::string> records;
  std::istringstream lines(plot);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() > 104 && line.compare(104, label.size(), label) == 0) records.push_back(line);
  }
  return records;
}

}  // namespace ravok::test
