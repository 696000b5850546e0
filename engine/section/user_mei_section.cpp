// Piles whose nonlinear bending properties the user gives as moment and
// bending-stiffness pairs (or moment and curvature pairs), one curve per
// axial thrust. Each curve is refined to at most 150 table points by linear
// interpolation of M and EI between consecutive input points, the curvature
// of every table point being M / EI.
#include <algorithm>
#include <array>
#include <string>

#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/run_state.h"
#include "section/elastic_sections.h"
#include "text/output_file.h"

namespace ravok {

namespace {

std::size_t Index(int one_based) { return static_cast<std::size_t>(one_based - 1); }

// One input curve with the origin point put in front when the first moment
// is not zero (so that the table starts at M = 0 with the initial EI).
struct CurvePoints {
  int count = 0;
  std::array<double, kMaxCurvePoints + 1> M{};
  std::array<double, kMaxCurvePoints + 1> EI{};
};

void Store_Point(MEITable& mei, std::size_t s, std::size_t t, int k, double M, double EI) {
  const std::size_t ki = Index(k);
  mei.MEI_Moment[s][t][ki] = M;
  mei.MEI_EI[s][t][ki] = EI;
  mei.MEI_Curvature[s][t][ki] = M / EI;
}

// Fills row (s, t) from input curve `input` of the section; returns the
// number of table points. Moments and stiffnesses are divided by `scale`.
int Fill_Row(MEITable& mei, std::size_t s, std::size_t t, const UserBendingCurves& user,
             std::size_t input, double scale) {
  const int v = user.nPoints[input];
  const auto& moment = user.moment[input];
  const auto& stiffness = user.stiffness[input];

  CurvePoints curve;
  if (moment[0] != 0.0) {
    curve.M[0] = 0.0;
    curve.EI[0] = stiffness[0];
    curve.count = 1;
  }
  for (int i = 0; i < v; ++i) {
    const auto k = static_cast<std::size_t>(i);
    curve.M[static_cast<std::size_t>(curve.count)] = moment[k];
    curve.EI[static_cast<std::size_t>(curve.count)] = stiffness[k];
    ++curve.count;
  }

  const int N = curve.count;
  // Parts per segment: the table has room for 150 points in all.
  const int n = N >= 2 ? (kMaxCurvePoints - v) / (N - 1) : 0;
  if (n <= 0) {
    // Too many input points to refine (or a single point): the input
    // points are the table, as given.
    for (int i = 0; i < v; ++i) {
      const auto k = static_cast<std::size_t>(i);
      Store_Point(mei, s, t, i + 1, moment[k] / scale, stiffness[k] / scale);
    }
    return v;
  }

  int k = 0;
  for (int j = 0; j + 1 < N; ++j) {
    const auto a = static_cast<std::size_t>(j);
    const auto b = a + 1;
    for (int m = 0; m < n; ++m) {
      const double f = static_cast<double>(m) / n;
      const double M = curve.M[a] + (curve.M[b] - curve.M[a]) * f;
      const double EI = curve.EI[a] + (curve.EI[b] - curve.EI[a]) * f;
      Store_Point(mei, s, t, ++k, M / scale, EI / scale);
    }
  }
  const auto last = static_cast<std::size_t>(N - 1);
  Store_Point(mei, s, t, ++k, curve.M[last] / scale, curve.EI[last] / scale);
  return k;
}

}  // namespace

void Build_User_Defined_Section(RunState& state, int section) {
  const PileSection& record = state.model.sections.section[Index(section)];
  const UserBendingCurves& user = record.user;
  const bool us = Is_Us_Customary(state.model.options);
  const double scale = Table_Unit_Scale(state.model.options);
  MEITable& mei = state.mei;
  const std::size_t s = Index(section);

  // The thrust lookup of the pile solution needs ascending thrusts; the
  // curves are taken in ascending order of their thrusts (input order among
  // equal thrusts).
  std::array<int, kMaxThrusts> order{};
  for (int t = 0; t < user.nThrusts; ++t) order[static_cast<std::size_t>(t)] = t;
  std::stable_sort(order.begin(), order.begin() + user.nThrusts, [&user](int a, int b) {
    return user.thrust[static_cast<std::size_t>(a)] < user.thrust[static_cast<std::size_t>(b)];
  });

  mei.nThrusts = user.nThrusts;
  Size_Section_Curves(mei, section, user.nThrusts);
  for (int t = 1; t <= user.nThrusts; ++t) {
    const std::size_t ti = Index(t);
    const auto input = static_cast<std::size_t>(order[ti]);
    mei.MEI_Thrust[ti] = user.thrust[input] / scale;
    const int points = Fill_Row(mei, s, ti, user, input, scale);
    mei.NumMEIPoints[s][ti] = points;
    // The largest moment of the curve is the capacity the user gave (in-lb
    // or kN-m, as the capacities of sliced sections are kept).
    double largest = 0.0;
    for (int k = 1; k <= points; ++k) largest = std::max(largest, mei.MEI_Moment[s][ti][Index(k)]);
    mei.MEI_MomentCapacity[s][ti] = largest * scale;
  }

  const std::string number = std::to_string(section);
  Put_Line(state.report, "Moment-Curvature properties for Section " + number +
                             " were determined from input nonlinear");
  Put_Line(state.report,
           "M-EI properties. Bending stiffness values for computations will be determined by");
  Put_Line(state.report,
           "interpolation along and in between curves using curvature and axial thrust values.");

  const MEIPlotLabels labels{
      "Line 3b : Number of axial thrusts for input M-EI section",
      us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
           "(in-kips), Section "
         : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
           "(kN-m), Section ",
      Line4Numbers::kSection,
      us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=",
      "CurvPnt#="};
  Write_MEI_Plot_Records(state, section, user.nThrusts, labels);
}

}  // namespace ravok
