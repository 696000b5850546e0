// Echo of the loading: cyclic or static loading, distributed lateral loads,
// the pile-head loading table, the shear resistance curve at the pile tip and
// the depths at which p-y curves are printed, with the checks of each.
#include <string>

#include "analysis/lrfd_run.h"
#include "records/unit_system.h"
#include "report/input_echo_detail.h"
#include "report/lrfd_report.h"
#include "run/input_errors.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr int kThrustColumn = 67;  // first column of "Axial Thrust"

// Prints the table of one profile, for the common load as well as for a single load case; the
// caller has already written the line with the number of points.
void Distributed_Table(RunState& state, const DistributedLoadProfile& profile) {
  OutputFile& report = state.report;
  // Distributed-load depths are stored in inches in US customary runs; they
  // are echoed in feet like every other depth of the input.
  const double depth_scale = Is_Us_Customary(state.model.options) ? 1.0 / kInchesPerFoot : 1.0;
  Put_Blank_Lines(report, 1);
  Write_Table_Head(report, "Point           Depth X            Dist. Load", 21, state.labels.depth,
                   41, state.labels.line_load, "-----          ----------          ----------");
  for (int i = 0; i < profile.nPoints && i < kMaxDistributedLoadPoints; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Put_Int(report, i + 1, 3);
    // Only the depth is scaled; the load goes out as stored. In US customary units a stored depth
    // of 120 inches is printed as 10.000 feet, and in the other system the factor is 1.
    Put_Fixed(report, profile.depth[k] * depth_scale, 20, 3);
    Put_Fixed(report, profile.value[k], 20, 3);
    End_Line(report);
  }
}

// "V = ", "M = "...: the symbol, the value as a number cell and its unit,
// padded to a fixed width so that the next column starts in line.
void Condition_Cell(OutputFile& report, const char* symbol, double value, const std::string& unit,
                    int next_column) {
  // Symbol, number and blank take 4 + 12 + 1 = 17 columns. The first cell starts in column 15 and
  // the next in column 39, which leaves 7 columns for the unit; the second runs from 39 to 67 and
  // leaves 11, enough for the longer units of moment per radian.
  Put_Text(report, symbol);
  Write_Number(report, value, 12);
  Put_Text(report, " ");
  Put_Text(report, unit);
  Tab_To(report, next_column);
}

void Load_Case_Row(RunState& state, int j, bool with_study) {
  OutputFile& report = state.report;
  const UnitLabels& labels = state.labels;
  // Load cases are numbered from 1 on paper and stored from 0, unlike the load and movement
  // profiles, whose element 0 holds the common profile.
  const LoadCase& load = state.model.loading.load_cases[static_cast<std::size_t>(j - 1)];
  const int type = load.i_Type_BC;
  Put_Int(report, j, 4);
  Put_Int(report, type, 8);
  Tab_To(report, 15);
  // The type decides what the two cells hold: type 1 gives V and M, 2 gives V and S, 3 gives V and
  // R, 4 gives y and M, and 5 gives y and S. A type outside 1 to 5 is shown as V and M.
  if (type == 4 || type == 5) {
    Condition_Cell(report, "y = ", load.value1, labels.length, 39);
  } else {
    Condition_Cell(report, "V = ", load.value1, labels.force, 39);
  }
  if (type == 2 || type == 5) {
    Condition_Cell(report, "S = ", load.value2, "radians", kThrustColumn);
  } else if (type == 3) {
    Condition_Cell(report, "R = ", load.value2, labels.moment + "/rad", kThrustColumn);
  } else {
    Condition_Cell(report, "M = ", load.value2, labels.moment, kThrustColumn);
  }
  Write_Number(report, load.axial_thrust, 12);  // ends under "Axial Thrust"
  if (with_study) {
    Tab_To(report, 88);
    // Top deflection against pile length is offered only where the shear is specified, types 1 to
    // 3. The other types show "N.A." whatever their flag says.
    Put_Text(report, type >= 1 && type <= 3 ? (load.b_LengthStudy ? " Yes" : " No") : " N.A.");
  }
  End_Line(report);
}

}  // namespace

bool Echo_Loading_Type(RunState& state) {
  OutputFile& report = state.report;
  const Options& options = state.model.options;
  // For static loading the number of cycles is neither printed nor checked, so any value left in
  // the input is accepted.
  if (!options.b_CyclicLoading) {
    Write_Heading(report, "Static Loading Type");
    Put_Line(report,
             "Static loading criteria were used when computing p-y curves for all analyses.");
    return true;
  }
  Write_Heading(report, "Cyclic Loading Type");
  Put_Line(report,
           "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  // The text is kept in a variable because it is used twice: as a line of the report and as the
  // last line of the error block, where it shows the rejected value.
  const std::string cycles =
      "Number of cycles of loading = " + std::to_string(options.NumberOfCycles);
  Put_Line(report, cycles);
  // Both limits are allowed values. The text of the error names them as 2 and 5,000, so it has to
  // be changed together with the two constants.
  if (options.NumberOfCycles >= kMinCycles && options.NumberOfCycles <= kMaxCycles) return true;
  Stop_With_Echo_Error(
      state, 28,
      {"Problem:  Cyclic loading type was specified and the number of cycles of loading",
       "are outside the valid range of 2 to 5,000.",
       "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
       "or specify static loading.", cycles});
  // Tells Write_Input_Echo to end the echo at once; the errors for tip shear and p-y depths, in
  // contrast, end only their own block.
  return false;
}

// When no distributed load is used, neither branch applies and nothing is written.
void Echo_Distributed_Loads(RunState& state) {
  OutputFile& report = state.report;
  const ProfileUse use = state.model.options.DistributedLoading;
  const auto& profiles = state.model.loading.distributed;
  if (use == ProfileUse::kOneForAll) {
    Write_Heading(report, "Distributed Lateral Loading Used For All Load Cases");
    Put_Line(report, "Distributed lateral load intensity defined using " +
                         std::to_string(profiles[0].nPoints) + " points");
    Distributed_Table(state, profiles[0]);
  } else if (use == ProfileUse::kOnePerCase) {
    Write_Heading(report, "Distributed Lateral Loading for Individual Load Cases");
    // The case number is the index, as element 0 is the common profile. A case whose profile has
    // two points or fewer is passed over without a line, so the case numbers in the report may
    // have gaps.
    for (int j = 1; j <= state.model.nLoadCases && j <= kMaxLoadCases; ++j) {
      const DistributedLoadProfile& profile = profiles[static_cast<std::size_t>(j)];
      if (profile.nPoints <= 2) continue;
      Put_Blank_Lines(report, 1);
      Put_Line(report, "Distributed lateral load intensity for Load Case " + std::to_string(j) +
                           " defined using " + std::to_string(profile.nPoints) + " points");
      Distributed_Table(state, profile);
    }
  }
}

void Echo_Pile_Head_Loading(RunState& state) {
  // With LRFD the load groups and the factored load combinations take the
  // place of this table.
  if (state.model.options.b_UseLRFD) {
    // A fault in the LRFD input is already recorded in the state by this point and is only
    // reported here. Each of the three cases returns, so the table of ordinary load cases below is
    // not written for them.
    switch (state.lrfd.input_fault) {
      case LrfdInputFault::kNoGroups:
        return Stop_With_Lrfd_Group_Count_Error(state, 0);
      case LrfdInputFault::kNoCombinations:
        return Stop_With_Lrfd_Combination_Count_Error(state, 0);
      case LrfdInputFault::kNone:
        return Write_Lrfd_Loads(state);
    }
  }
  OutputFile& report = state.report;
  const int cases = state.model.nLoadCases;
  bool with_study = false;
  // The load cases are scanned once before printing, because the head lines must know whether the
  // pile-length column is needed. One flagged case is enough to add the column to every row.
  for (int j = 1; j <= cases && j <= kMaxLoadCases; ++j) {
    with_study =
        with_study || state.model.loading.load_cases[static_cast<std::size_t>(j - 1)].b_LengthStudy;
  }
  const bool us = Is_Us_Customary(state.model.options);
  Write_Heading(report, "Pile-head Loading and Pile-head Fixity Conditions");
  Put_Line(report, "Number of loads specified = " + std::to_string(cases));
  Put_Blank_Lines(report, 1);
  const std::string head1 =
      "Load    Load         Condition               Condition            Axial Thrust";
  const std::string head2 =
      std::string(" No.    Type             1                       2                 ") +
      (us ? "Force, lbs" : "Force, kN");
  Put_Line(report, with_study ? head1 + "      Compute Top y " : head1);
  // "Force, kN" is one character shorter than "Force, lbs", so it is followed by 7 blanks instead
  // of 6 and the last title starts in the same column for both unit systems.
  Put_Line(report, with_study ? head2 + (us ? "      " : "       ") + "vs. Pile Length" : head2);
  // The count printed above is the one read from the input; the rows stop at kMaxLoadCases.
  for (int j = 1; j <= cases && j <= kMaxLoadCases; ++j) Load_Case_Row(state, j, with_study);
  Put_Blank_Lines(report, 1);
  for (const char* line :
       {"V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
        "y = lateral deflection normal to pile axis",
        "S = pile slope relative to original pile batter angle",
        "R = rotational stiffness applied to pile head",
        "Values of top y vs. pile lengths can be computed only for load types with",
        "specified shear loading (Load Types 1, 2, and 3).",
        "Thrust force is assumed to be acting axially for all pile batter angles."}) {
    Put_Line(report, line);
  }
  Put_Blank_Lines(report, 2);
}

void Echo_Tip_Shear(RunState& state) {
  const TipShearCurve& curve = state.model.loading.tip_shear;
  // A curve without points is left out even when tip shear is switched on, so the rows below
  // always have a first point to test.
  if (!state.model.options.b_UseTipShear || curve.nPoints < 1) return;
  OutputFile& report = state.report;
  Write_Heading(report, "Shear Resistance Curve at Pile Tip");
  Write_Table_Head(report, "Point     Displacement     Tip Shear Force", 15, state.labels.length,
                   32, state.labels.force, "-----     ------------     ---------------");
  int bad_point = 0;
  for (int i = 0; i < curve.nPoints && i < kMaxTipShearPoints; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Put_Int(report, i + 1, 4);
    Put_Blanks(report, 5);
    Put_Fixed(report, curve.displacement[k], 10, 3);
    Put_Blanks(report, 10);
    Put_Fixed(report, curve.shear[k], 10, 3);
    End_Line(report);
    // The first displacement must be exactly zero and each later one greater than the one before;
    // equal values count as an error. For 0, 0.1, 0.1, 0.05 points 3 and 4 both fail.
    const bool bad =
        i == 0 ? curve.displacement[0] != 0.0 : curve.displacement[k] <= curve.displacement[k - 1];
    // Keeps the first failing point, counted from 1, so zero can stand for "none found". In the
    // example above the error names point 3.
    if (bad && bad_point == 0) bad_point = i + 1;
  }
  // The error waits until the table is complete, so the user finds all the points in the report
  // above the message.
  if (bad_point == 0) return;
  const std::string where = "           error at point " + std::to_string(bad_point) + ".";
  Stop_With_Echo_Error(
      state, 50,
      {"Problem:   The input data for shear resistance at the pile tip appears to be in ", where,
       "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
       "           increase in deflection and magnitude."});
}

void Echo_PY_Output_Depths(RunState& state) {
  if (!state.model.options.b_PrintPYCurves) return;
  OutputFile& report = state.report;
  const LoadingData& loading = state.model.loading;
  const double ground = state.model.soil.GroundSurfaceDepth;
  const int points = state.model.sections.nPropertyPoints;
  // The tip is the last property point of the pile. The number of points is checked only after the
  // echo, by Check_Input_Consistency, so a count outside the array must be caught here; the tip is
  // then taken as 0.0.
  const double tip = points > 0 && points <= kMaxSectionPoints
                         ? state.model.sections.point[static_cast<std::size_t>(points - 1)].distance
                         : 0.0;
  const std::string& unit = state.labels.depth;
  Write_Heading(report, "Specified Depths for Output of p-y Curves");
  Put_Line(report, "Lateral load-transfer (p-y) curves are computed and output at " +
                       std::to_string(loading.nPrintedDepths) + " depths.");
  Put_Blank_Lines(report, 1);
  Put_Line(report, "(Note that load-transfer values are computeded at the specified depths and ");
  Put_Line(report, "may differ from values computed at nodal points )");
  Put_Blank_Lines(report, 1);
  Write_Table_Head(report, "Depth      Depth Below Pile Head      Depth Below Ground Surface", 22,
                   unit, 49, unit,
                   "-----      ---------------------      --------------------------");
  for (int i = 0; i < loading.nPrintedDepths && i < kMaxPrintedPYDepths; ++i) {
    const double depth = loading.printed_depth[static_cast<std::size_t>(i)];
    Put_Int(report, i + 1, 3);
    Put_Fixed(report, depth, 22, 3);
    // Ground surface and printed depths are both measured from the pile head, so their difference
    // is the depth in the soil. A depth of 12 with the ground at 2 gives 10; with the ground at
    // -3, above the head, a depth of 5 gives 8.
    Put_Fixed(report, depth - ground, 27, 3);
    End_Line(report);
  }
  Put_Blank_Lines(report, 1);
  Put_Text(report, "Depth of ground surface below top of pile = ");
  Put_Fixed(report, ground, 0, 3);
  Put_Line(report, " " + unit);

  // The depths are checked in a second pass, after the whole table has been written. The first
  // depth that fails ends the block, so at most one error comes from here.
  for (int i = 0; i < loading.nPrintedDepths && i < kMaxPrintedPYDepths; ++i) {
    const double depth = loading.printed_depth[static_cast<std::size_t>(i)];
    // A depth equal to the ground surface is accepted: with the ground at 2, a depth of 2 passes
    // and 1.5 stops with error 29. With the ground at -3, a depth of -1 passes this test and is
    // caught by the next one, which compares with the pile head.
    if (depth < ground) {
      Stop_With_Echo_Error(state, 29,
                           {"Problem:  A depth above the ground surface was specified for the "
                            "printing",
                            "of a p-y curve.",
                            "Solution:  Specify a depth between the ground surface and pile tip."});
      return;
    }
    // Below a ground surface above the pile head, the pile begins at its
    // head: there is no pile, and so no p-y curve, above it.
    if (depth < 0.0) {
      Stop_With_Echo_Error(state, 29,
                           {"Problem:  A depth above the pile head was specified for the printing",
                            "of a p-y curve. The ground surface lies above the pile head.",
                            "Solution:  Specify a depth between the pile head and pile tip."});
      return;
    }
    // A depth exactly at the tip is accepted. The message gives the number of the point as in the
    // table, counted from 1, with both depths to three decimals.
    if (depth > tip) {
      Stop_With_Echo_Error(
          state, 30,
          {"Problem:  Printing of a p-y curve was specified below the pile tip.",
           "Solution:  Specify printing depths only for depths above the pile tip.",
           "Input Point " + std::to_string(i + 1) + " at " + Fixed_Text(state, depth, 0, 3) + " " +
               unit + " was not printed because it is below the pile tip, at " +
               Fixed_Text(state, tip, 0, 3) + " " + unit});
      return;
    }
  }
}

}  // namespace ravok
