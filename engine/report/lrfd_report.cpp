// The LRFD pages of the report written before the analysis; see
// lrfd_report.h.
#include "report/lrfd_report.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/lrfd_combinations.h"
#include "records/index.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

std::string Dashes(int count) { return std::string(Ix(count), '-'); }

// The texts of load type k at [k - 1]: its label in the load-group table,
// in the totals table, its term in the factored-load line and its name in
// the distributed-load tables (printed 30 characters wide).
struct LoadTypeTexts {
  const char* group;
  const char* total;
  const char* term;
  const char* name;
};

constexpr LoadTypeTexts kLoadTypes[kLrfdLoadTypes] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL", "Dead Loads"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL", "Live Loads"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ", "Earthquake Loads"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM", "Impact Loads"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W ", "Wind Loads"},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW", "Water Loads"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice", "Ice Loads"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs", "Horizontal Soil Pressure"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr", "Live Roof Loads"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn", "Rain Loads"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn", "Snow Loads"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm", "Temperature Loads"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp", "Special Loads"},
};

void Put_Int_Line(OutputFile& file, std::string_view label, int value) {
  Put_Line(file, std::string(label) + std::to_string(value));
}

void Write_Load_Groups(RunState& state) {
  OutputFile& report = state.report;
  const LrfdData& data = state.model.loading.lrfd;
  Write_Heading(report, "Unfactored Loading Groups for LRFD Analysis");
  Put_Int_Line(report, "Number of Loading Groups = ", data.nGroups);
  Put_Blank_Lines(report, 1);
  Put_Line(report,
           "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  Put_Line(
      report,
      Is_Us_Customary(state.model.options)
          ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
          : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  Put_Line(report,
           "-----  -----------------  ------------  ------------  ------------  ------------");
  for (int g = 1; g <= data.nGroups; ++g) {
    const LrfdLoadGroup& group = data.groups[Ix(g - 1)];
    Put_Int(report, g, 4);
    Put_Blanks(report, 4);
    Put_Text(report, kLoadTypes[Ix(group.i_LoadType - 1)].group);
    Put_Fixed(report, group.horizontal_force, 14, 2);
    Put_Fixed(report, group.moment, 14, 2);
    Put_Fixed(report, group.axial_force, 14, 2);
    Put_Int(report, group.distributed.nPoints, 9);
    End_Line(report);
  }
  for (int g = 1; g <= data.nGroups; ++g) {
    const LrfdLoadProfile& profile = data.groups[Ix(g - 1)].distributed;
    if (profile.nPoints <= 0) continue;
    Put_Blank_Lines(report, 2);
    Put_Line(report, "Number of Distributed Loading Points Input for Load Group " +
                         std::to_string(g) + " = " + std::to_string(profile.nPoints));
    Put_Blank_Lines(report, 1);
    Put_Line(report, "Point           Depth          Distributed Load");
    Put_Line(report, Is_Us_Customary(state.model.options)
                         ? "                  in               lb/inch   "
                         : "                  m                kN/m      ");
    Put_Line(report, "-----     ----------------     ----------------");
    for (int p = 1; p <= profile.nPoints; ++p) {
      Put_Int(report, p, 4);
      Put_Fixed(report, profile.depth[Ix(p - 1)], 21, 2);
      Put_Fixed(report, profile.value[Ix(p - 1)], 21, 2);
      End_Line(report);
    }
  }
}

void Write_Type_Totals(RunState& state) {
  OutputFile& report = state.report;
  const LrfdTypeTotals& totals = state.lrfd.totals;
  Put_Blank_Lines(report, 2);
  Put_Underlined(report, "Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  Put_Blank_Lines(report, 1);
  Put_Int_Line(report,
               "Number of Defined Unfactored Load Cases = ", state.model.loading.lrfd.nGroups);
  Put_Blank_Lines(report, 1);
  Put_Line(report, "This table presents the sum of unfactored pile-head loads for each load type.");
  Put_Blank_Lines(report, 1);
  Put_Line(report, "      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Put_Line(report,
           Is_Us_Customary(state.model.options)
               ? "      Type              lbs         in-lbs         lbs           Loads   "
               : "      Type              kN           kN-M           kN           Loads   ");
  Put_Line(report, "-----------------  ------------  ------------  ------------  ------------");
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    const std::size_t i = Ix(k - 1);
    Put_Text(report, kLoadTypes[i].total);
    Put_Fixed(report, totals.horizontal_force[i], 14, 2);
    Put_Fixed(report, totals.moment[i], 14, 2);
    Put_Fixed(report, totals.axial_force[i], 14, 2);
    Put_Int(report, totals.nGroups[i], 10);
    End_Line(report);
  }
  Put_Blank_Lines(report, 3);
}

void Write_Factor_Summary(RunState& state) {
  OutputFile& report = state.report;
  const LrfdData& data = state.model.loading.lrfd;
  Put_Underlined(report, "Summary of Load and Resistance Factors:");
  Put_Blank_Lines(report, 1);
  Put_Line(report,
           " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   "
           "Temp   Spec   M Rf   V Rf   Name");
  for (int k = 0; k < 16; ++k) Put_Text(report, k == 0 ? "----" : "   ----");
  Put_Line(report, "   " + Dashes(21));
  bool negative = false;
  for (int c = 1; c <= data.nCombinations; ++c) {
    const LrfdCombination& combination = data.combinations[Ix(c - 1)];
    Put_Int(report, c, 3);
    Put_Blanks(report, 1);
    for (double factor : combination.load_factor) {
      if (factor > 0.0) {
        Put_Fixed(report, factor, 7, 2);
      } else {
        Put_Text(report, "    -- ");
      }
      negative = negative || factor < 0.0;
    }
    Put_Fixed(report, combination.phi_flexure, 7, 2);
    Put_Fixed(report, combination.phi_shear, 7, 2);
    Put_Blanks(report, 3);
    Put_Line(report, combination.name);
  }
  // A negative factor enters the factored loads as given; the table shows
  // it as an absent type, so the note says that it does act.
  if (negative) {
    Put_Blank_Lines(report, 1);
    Put_Line(report,
             "Note: a negative load factor is shown as \"--\" but is applied as input "
             "to the factored loads.");
  }
}

// "Factored Load =  1.25*DL + 1.75*LL ": the types with a positive factor.
void Write_Factored_Load_Line(OutputFile& report, const LrfdCombination& combination) {
  Put_Text(report, "Factored Load = ");
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    const double factor = combination.load_factor[Ix(k - 1)];
    if (!(factor > 0.0)) continue;
    if (k > 1) Put_Text(report, " +");
    Put_Fixed(report, factor, 5, 2);
    Put_Text(report, kLoadTypes[Ix(k - 1)].term);
  }
  Put_Line(report, " ");
  Put_Blank_Lines(report, 1);
}

void Write_Factored_Loads(RunState& state) {
  OutputFile& report = state.report;
  const LrfdData& data = state.model.loading.lrfd;
  const bool us = Is_Us_Customary(state.model.options);
  Put_Blank_Lines(report, 3);
  Put_Line(report, Dashes(78));
  Put_Blanks(report, 18);
  Put_Line(report, "Computed Factored Loads for LRFD Analyses");
  Put_Line(report, Dashes(78));
  Put_Blank_Lines(report, 1);
  for (int c = 1; c <= data.nCombinations; ++c) {
    const LrfdCombination& combination = data.combinations[Ix(c - 1)];
    const LrfdFactoredLoad& load = state.lrfd.loads[Ix(c - 1)];
    Put_Int_Line(report, "Factored Load Combination No. ", c);
    Put_Line(report, Dashes(33));
    Put_Blank_Lines(report, 1);
    Put_Line(report, "Load Combination Name = " + combination.name);
    Put_Blank_Lines(report, 1);
    Put_Fixed_Line(report, "Structural Resistance Factor for Flexure = ", combination.phi_flexure,
                   5, 3);
    Put_Fixed_Line(report, "Structural Resistance Factor for Shear   = ", combination.phi_shear, 5,
                   3);
    Put_Blank_Lines(report, 1);
    Write_Factored_Load_Line(report, combination);
    Put_Fixed_Line(report, "Factored Horizontal Force = ", load.horizontal_force, 24, 2,
                   us ? " lbs" : " kN");
    Put_Fixed_Line(report, "Factored Vertical Force   = ", load.vertical_force, 24, 2,
                   us ? " lbs" : " kN");
    Put_Fixed_Line(report, "Factored Moment           = ", load.moment, 24, 2,
                   us ? " in-lbs" : " kN-m");
    Put_Blank_Lines(report, 1);
  }
}

void Put_Wide_Dashes(OutputFile& report) {
  Put_Line(report, Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) +
                       "   " + Dashes(62));
}

// One row of a combination table: c (I9), seven blanks, three F19.2 values,
// then the name after `gap` blanks (none in the narrow table).
void Put_Combination_Row(OutputFile& report, int c, double a, double b, double d,
                         const std::string* name, int gap) {
  Put_Int(report, c, 9);
  Put_Blanks(report, 7);
  Put_Fixed(report, a, 19, 2);
  Put_Fixed(report, b, 19, 2);
  Put_Fixed(report, d, 19, 2);
  if (name != nullptr) {
    Put_Blanks(report, gap);
    Put_Text(report, *name);
  }
  End_Line(report);
}

void Write_Factored_Totals(RunState& state) {
  OutputFile& report = state.report;
  const LrfdData& data = state.model.loading.lrfd;
  const bool us = Is_Us_Customary(state.model.options);
  const bool narrow = state.model.options.b_NarrowReport;
  Put_Blank_Lines(report, 1);
  Put_Underlined(report, "Totals of Factored Loads by Load Combination:");
  Put_Blank_Lines(report, 2);
  if (narrow) {
    Put_Line(report, "      Load             Factored           Factored           Factored    ");
    Put_Line(report, "   Combination       Horiz. Force          Moment           Vert. Force  ");
    Put_Line(report,
             us ? "     Number               lbs              in-lbs               lbs      "
                : "     Number               kN                kN-m                kN       ");
    Put_Line(report, "----------------   ----------------   ----------------   ----------------");
  } else {
    Put_Line(report, "      Load             Factored           Factored           Factored      ");
    Put_Line(report,
             "   Combination       Horiz. Force          Moment           Vert. Force     Load "
             "Combination Name  ");
    Put_Line(report,
             us ? "     Number               lbs              in-lbs               lbs        "
                : "     Number               kN                kN-m                kN         ");
    Put_Wide_Dashes(report);
  }
  for (int c = 1; c <= data.nCombinations; ++c) {
    const LrfdFactoredLoad& load = state.lrfd.loads[Ix(c - 1)];
    Put_Combination_Row(report, c, load.horizontal_force, load.moment, load.vertical_force,
                        narrow ? nullptr : &data.combinations[Ix(c - 1)].name, 3);
  }
}

void Write_Batter_Transformation(RunState& state) {
  const double batter = state.model.loading.batter_slope.batter;
  if (!(std::fabs(batter) > kLrfdBatterTolerance)) return;
  OutputFile& report = state.report;
  const LrfdData& data = state.model.loading.lrfd;
  const double s = std::sin(batter);
  const double co = std::cos(batter);
  Put_Blank_Lines(report, 2);
  Put_Underlined(report, "Factored Loads Transformed for Pile Batter by Load Combination:");
  Put_Blank_Lines(report, 1);
  Put_Line(report,
           "Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Put_Line(report, "using the following:");
  Put_Blank_Lines(report, 1);
  Put_Fixed_Line(report, "Pile PileBatter = ", batter * 180.0 / std::numbers::pi, 7, 3, " degrees");
  Put_Blank_Lines(report, 1);
  Put_Line(report, "Transformation Matrix and Equations:");
  Put_Blank_Lines(report, 1);
  const auto matrix_line = [&report](const char* first, double a, const char* second, double b) {
    Put_Text(report, first);
    Put_Fixed(report, a, 8, 4);
    Put_Text(report, second);
    Put_Fixed(report, b, 8, 4);
    End_Line(report);
  };
  matrix_line("   T(1,1) =  Cos(PileBatter) = ", co, "   T(1,2) = Sin(PileBatter) = ", s);
  Put_Blank_Lines(report, 1);
  matrix_line("   T(2,1) = -Sin(PileBatter) = ", -s, "   T(2,2) = Cos(PileBatter) = ", co);
  Put_Blank_Lines(report, 2);
  Put_Line(report, "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Put_Line(report, "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Put_Blank_Lines(report, 2);
  Put_Line(report, "      Load             Factored           Factored          Factored");
  Put_Line(report,
           "  Combination         Shear Force          Moment          Axial Force      Load "
           "Combination Name  ");
  Put_Wide_Dashes(report);
  for (int c = 1; c <= data.nCombinations; ++c) {
    const LrfdFactoredLoad& load = state.lrfd.loads[Ix(c - 1)];
    Put_Combination_Row(report, c, load.shear, load.moment, load.axial_force,
                        &data.combinations[Ix(c - 1)].name, 0);
  }
}

void Write_Thrust_List(RunState& state) {
  OutputFile& report = state.report;
  const ThrustList& list = state.lrfd.thrusts.list;
  Put_Blank_Lines(report, 2);
  Put_Underlined(report, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Put_Blank_Lines(report, 1);
  Put_Int_Line(report, "Number of Unique Axial Thrust Values = ", list.nThrusts);
  Put_Blank_Lines(report, 1);
  Put_Line(report, "Number   Factored Axial Thrust");
  Put_Line(report, "------   ---------------------");
  for (int t = 1; t <= list.nThrusts; ++t) {
    Put_Int(report, t, 4);
    Put_Fixed(report, list.thrust[Ix(t - 1)], 16, 3);
    End_Line(report);
  }
}

}  // namespace

void Write_Lrfd_Loads(RunState& state) {
  OutputFile& report = state.report;
  Write_Load_Groups(state);
  Write_Type_Totals(state);
  Put_Line(report, Dashes(77));
  Put_Underlined(report,
                 "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  Put_Blank_Lines(report, 1);
  Put_Int_Line(report,
               "Number of Factored Load Combinations = ", state.model.loading.lrfd.nCombinations);
  Put_Blank_Lines(report, 1);
  if (!state.model.options.b_NarrowReport) Write_Factor_Summary(state);
  Write_Factored_Loads(state);
  Write_Factored_Totals(state);
  Write_Batter_Transformation(state);
  Write_Thrust_List(state);
}

void Write_Lrfd_Distributed_Loads(RunState& state) {
  OutputFile& report = state.report;
  const NodeTable& nodes = state.nodes;
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    const std::vector<double>& w = state.lrfd.type_loads[Ix(k - 1)];
    const int last = std::min(nodes.nNodes, static_cast<int>(w.size()) - 1);
    bool loaded = false;
    for (int i = 1; i <= last && !loaded; ++i) loaded = w[Ix(i)] != 0.0;
    if (!loaded) continue;
    Put_Blank_Lines(report, 2);
    Put_Underlined(report, "Distributed Lateral Loads for LRFD:");
    Put_Blank_Lines(report, 2);
    std::string name = kLoadTypes[Ix(k - 1)].name;
    name.resize(30, ' ');
    Put_Line(report, "Sums of Distributed Lateral Load Per Unit Length due to " + name);
    Put_Blank_Lines(report, 1);
    Put_Line(report, "   Depth     Distributed Load");
    Tab_To(report, 5);
    Put_Text(report, state.labels.length);
    Tab_To(report, 19);
    Put_Line(report, state.labels.line_load);
    Put_Line(report, "----------   ----------------");
    for (int i = 1; i <= last; ++i) {
      if (w[Ix(i)] == 0.0) continue;
      Put_Fixed(report, nodes.XNode[Ix(i)], 10, 2);
      Put_Blanks(report, 3);
      Put_Fixed(report, w[Ix(i)], 10, 2);
      End_Line(report);
    }
    Put_Blank_Lines(report, 1);
  }
}

}  // namespace ravok
