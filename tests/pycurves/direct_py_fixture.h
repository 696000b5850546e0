// Helpers of the tests of the loess, Piedmont, elastic subgrade and
// user-input p-y models: the secant modulus of one node for a uniform
// deflection, the load term under soil movement, report lines and blocks,
// plot fields, and the check of a whole run.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {

// p-multiplier 0.5 and y-multiplier 2 at every depth (with "UsePYModifiers YES").
inline const std::string kHalfAndDouble = "GROUP EFFECT FACTORS\n2\n1 0 0.5 2\n2 100 0.5 2\n";

// A labelled line of a report block: the label, "= " at column 56, the value.
inline std::string Value_Line(const std::string& label, const std::string& value) {
  return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
}

// The text from the `index`-th (0-based) occurrence of `title` to the next.
inline std::string Block_From(const std::string& report, const std::string& title,
                              std::size_t index = 0) {
  std::size_t at = report.find(title);
  for (std::size_t i = 0; i < index && at != std::string::npos; ++i)
    at = report.find(title, at + 1);
  if (at == std::string::npos) return "";
  const std::size_t next = report.find(title, at + 1);
  return report.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// The real15 field `index` of a plot record.
inline double Plot_Field(const std::string& record, int index) {
  return std::strtod(record.substr(static_cast<std::size_t>(15 * index), 15).c_str(), nullptr);
}

// The plot records of printed curve `curve`: Line 7 with 17 points and its
// label (`line7` followed by the curve number), and 17 Line 8 records
// labelled "Line 8(" curve `line8`.
inline void Expect_Plot_Curve(const std::string& plot, std::size_t curve, const std::string& line7,
                              const std::string& line8) {
  const std::vector<std::string> heads = Plot_Records(plot, "Line 7:");
  ASSERT_GE(heads.size(), curve);
  const std::string number = std::to_string(curve);
  EXPECT_EQ(heads[curve - 1].substr(104), line7 + number);
  EXPECT_EQ(heads[curve - 1].substr(15, 5), "   17");
  const std::vector<std::string> points = Plot_Records(plot, "Line 8(" + number + ")");
  ASSERT_EQ(points.size(), 17u);
  EXPECT_EQ(points[0].substr(104), "Line 8(" + number + line8);
}

// A node's modulus after one pass of the p-y models with every node deflected
// by y: a pile of the fixture (`length` ft, 24 in) in `layers`.
struct NodeModulusCase {
  const char* name;
  double y;
  double Es;                 // expected
  bool multipliers = false;  // p_m 0.5, y_m 2
};
inline double Node_Modulus(const std::vector<LayerInput>& layers, int node, double y,
                           bool multipliers = false, double length = 50.0) {
  PYRun run(Pile_Input(multipliers ? "UsePYModifiers YES\n" : "", layers,
                       multipliers ? kHalfAndDouble : "", "", length));
  run.Deflect_All(y);
  Compute_Soil_Moduli(run.state());
  EXPECT_EQ(run.status(), 0);
  return run.state().nodes.Es_Node[static_cast<std::size_t>(node)];
}

// Checks a table of cases at one node, each to a relative 1e-12.
inline void Expect_Node_Moduli(const std::vector<LayerInput>& layers, int node,
                               const std::vector<NodeModulusCase>& cases, double length = 50.0) {
  for (const NodeModulusCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Node_Modulus(layers, node, c.y, c.multipliers, length), c.Es,
                1e-12 * std::fabs(c.Es));
  }
}

// With the free-field soil moving by y_s at `node` and a distributed load w
// there, every node deflected by y: the node's modulus and load term.
struct MovedNode {
  double Es = 0.0;
  double load = 0.0;
};
inline MovedNode Node_With_Soil_Movement(const std::vector<LayerInput>& layers, int node, double y,
                                         double y_s, double w) {
  PYRun run(Pile_Input("", layers, "", ""));
  NodeTable& nodes = run.state().nodes;
  const auto n = static_cast<std::size_t>(node);
  nodes.b_SoilMovementActive = true;
  nodes.soil_movement[n] = y_s;
  nodes.distributed_load_report[n] = w;
  run.Deflect_All(y);
  Compute_Soil_Moduli(run.state());
  EXPECT_EQ(run.status(), 0);
  return {nodes.Es_Node[n], nodes.distributed_load[n]};
}

// A whole run that ends normally with its load case converged.
inline void Expect_Converged_Run(const std::string& input) {
  const RunOutput out = Run_Input(input);
  EXPECT_EQ(out.status, 0) << out.report;
  EXPECT_TRUE(Contains(out.messages, "The convergence criteria have been met for load case 1"));
}

}  // namespace ravok::test
