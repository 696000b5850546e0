// A hand-made pile for the node-table and load tests: sections stacked down
// the pile with their two property points stored as the section reader
// stores them, soil layers, and a run state whose report goes to a
// temporary file. Everything is in internal units (inches, pounds).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "support/test_support.h"

namespace ravok::test {

// Top or bottom values of an elastic section: first dimension (width,
// diameter or pole diameter), second dimension (rectangle depth or pipe
// wall), area, moment of inertia.
struct ElasticEnd {
  double first = 0.0;
  double second = 0.0;
  double area = 0.0;
  double inertia = 0.0;
};

class PileFixture : public ::testing::Test {
 public:
  void SetUp() override { Reset(); }
  void TearDown() override { Close_Output(state_->report); }

  // A fresh run state: US customary, full analysis, `increments` increments.
  void Reset(int increments = 40) {
    if (state_) Close_Output(state_->report);
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Options& options = state_->model.options;
    options.IUNITS = 1;
    options.i_Analysis_Type = 3;
    options.NumberPileIncrements = increments;
  }

  // Appends an elastic section (kind 11) of the given shape.
  PileSection& Add_Elastic(double length, int shape, double modulus, ElasticEnd top,
                           ElasticEnd bottom, double hole_diameter = 0.0) {
    PileSection& s = Next_Section(length, kElastic);
    s.ElasticShape = shape;
    s.elastic_modulus = modulus;
    s.width_top = top.first;
    s.width_bottom = bottom.first;
    s.second_top = top.second;
    s.second_bottom = bottom.second;
    s.area_top = top.area;
    s.area_bottom = bottom.area;
    s.inertia_top = top.inertia;
    s.inertia_bottom = bottom.inertia;
    s.hole_diameter = hole_diameter;
    SectionPropertyPoint& p_top = Point(Sections() * 2 - 1);
    SectionPropertyPoint& p_bottom = Point(Sections() * 2);
    p_top.width = shape == kShapeEmbeddedPole ? hole_diameter : top.first;
    p_bottom.width = shape == kShapeEmbeddedPole ? hole_diameter : bottom.first;
    p_top.second_width = shape == kShapeEmbeddedPole ? top.first : 0.0;
    p_bottom.second_width = shape == kShapeEmbeddedPole ? bottom.first : 0.0;
    p_top.area = top.area;
    p_bottom.area = bottom.area;
    p_top.inertia = top.inertia;
    p_bottom.inertia = bottom.inertia;
    p_top.elastic_modulus = p_bottom.elastic_modulus = modulus;
    return s;
  }

  // A prismatic elastic rectangle w x d.
  void Add_Rectangle(double length, double w, double d, double modulus = 29.0e6) {
    const ElasticEnd end{w, d, w * d, w * d * d * d / 12.0};
    Add_Elastic(length, kShapeRectangular, modulus, end, end);
  }

  // Appends a section of another kind whose points carry the given values.
  void Add_Points(double length, int kind, const SectionPropertyPoint& top,
                  const SectionPropertyPoint& bottom) {
    Next_Section(length, kind);
    const double top_distance = Point(Sections() * 2 - 1).distance;
    const double bottom_distance = Point(Sections() * 2).distance;
    Point(Sections() * 2 - 1) = top;
    Point(Sections() * 2) = bottom;
    Point(Sections() * 2 - 1).distance = top_distance;
    Point(Sections() * 2).distance = bottom_distance;
  }

  // Layers (top, bottom) in order down the pile, all soft clay.
  void Set_Layers(std::initializer_list<std::pair<double, double>> layers) {
    SoilProfile& soil = state_->model.soil;
    soil = SoilProfile{};
    int l = 0;
    for (const auto& [top, bottom] : layers) {
      soil.XLayerTop[static_cast<std::size_t>(l)] = top;
      soil.XLayerBottom[static_cast<std::size_t>(l)] = bottom;
      soil.i_SoilLayer_py_Type[static_cast<std::size_t>(l)] = kSoftClay;
      ++l;
    }
    soil.i_Number_of_Layers = l;
    soil.nProfilePoints = 2 * l;
    soil.GroundSurfaceDepth = soil.XLayerTop[0];
  }

  std::string Report() {
    Close_Output(state_->report);
    return Read_File(dir_.File("report.txt"));
  }

  RunState& State() { return *state_; }
  NodeTable& Nodes() { return state_->nodes; }
  static double At(const std::array<double, kNodeTableSize>& a, int i) {
    return a[static_cast<std::size_t>(i)];
  }
  static int At(const std::array<int, kNodeTableSize>& a, int i) {
    return a[static_cast<std::size_t>(i)];
  }

 private:
  int Sections() const { return state_->model.nSections; }
  SectionPropertyPoint& Point(int k) {
    return state_->model.sections.point[static_cast<std::size_t>(k - 1)];
  }
  PileSection& Next_Section(double length, int kind) {
    InputModel& model = state_->model;
    const double top = model.nSections == 0 ? 0.0 : Point(2 * model.nSections).distance;
    ++model.nSections;
    model.sections.nPropertyPoints = 2 * model.nSections;
    PileSection& s = model.sections.section[static_cast<std::size_t>(model.nSections - 1)];
    s = PileSection{};
    s.SectionKind = kind;
    s.length = length;
    s.top_depth = top;
    s.bottom_depth = top + length;
    Point(2 * model.nSections - 1) = SectionPropertyPoint{};
    Point(2 * model.nSections) = SectionPropertyPoint{};
    Point(2 * model.nSections - 1).distance = top;
    Point(2 * model.nSections).distance = top + length;
    return s;
  }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

}  // namespace ravok::test
