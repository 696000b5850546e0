// Echo of the control data of the optional analyses (pile-head stiffness
// matrix, push-over, buckling), of the ground slope and pile batter, of the
// p-y multipliers and of the lateral soil movements.
#include <numbers>
#include <string>

#include "report/input_echo_detail.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Methods 0 and 1 take their values from Load Case 1, so only their title is printed. The other
// branch also lists the two limits given by the user, the deflection in the length unit of the run
// and the rotation in radians.
void Echo_Stiffness_Control(RunState& state) {
  OutputFile& report = state.report;
  const StiffnessControl& control = state.model.loading.stiffness;
  Write_Heading(report, "Control Data for Pile-head Stiffness Computations");
  switch (control.i_Method) {
    case 0:
      Put_Line(report, "  Computation Method 0 - Use loads from Load Case 1");
      break;
    case 1:
      Put_Line(report,
               "  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      break;
    // As the default branch, this also takes a method number other than 0, 1 or 2, so some method
    // line is printed for every value.
    default:
      Put_Line(report,
               "  Computation Method 2 - Use user-specified maximum pile-head displacements");
      Write_Labelled_Number(report, "  - Maximum pile-head displacement", control.max_deflection,
                            state.labels.length);
      Write_Labelled_Number(report, "  - Maximum pile-head rotation    ", control.max_rotation,
                            "radians");
      break;
  }
  // The number of points and their distribution apply to every method, so they follow the switch.
  // Only 0 selects the logarithmic text; every other value is shown as arithmetic.
  Write_Labelled_Int(report, "  Number of K-matrix points to generate", control.nPoints);
  Write_Labelled_Text(
      report, "  Point distribution method",
      control.i_Distribution == 0 ? "logarithmic distribution" : "arithmetic distribution");
}

void Echo_Pushover_Control(RunState& state) {
  OutputFile& report = state.report;
  const PushoverControl& control = state.model.loading.pushover;
  Write_Heading(report, "Control Data for Pushover Analysis");
  Write_Labelled_Text(report, "Pile-head fixity condition",
                      control.i_HeadFixity == 0   ? "free head"
                      : control.i_HeadFixity == 1 ? "fixed head"
                                                  : "free and fixed head");
  // Distributions 0 and 1 generate their points between a minimum and a maximum, so the count and
  // the two limits describe them fully and the routine returns. Any other value means a list of
  // displacements from the user, which is printed as a table below.
  if (control.i_Distribution == 0 || control.i_Distribution == 1) {
    Write_Labelled_Int(report, "Number of pushover points to generate", control.nPoints);
    // The leading blanks bring both words to 12 characters, so that they end in the same column.
    Write_Labelled_Text(report, "Pushover point distribution method",
                        control.i_Distribution == 0 ? " logarithmic" : "  arithmetic");
    Write_Labelled_Number(report, "Minimum pushover pile-head deflection", control.min_deflection,
                          state.labels.length);
    Write_Labelled_Number(report, "Maximum pushover pile-head deflection", control.max_deflection,
                          state.labels.length);
    return;
  }
  Put_Line(report, "  Number of user-defined pushover displacement values = " +
                       std::to_string(control.nPoints));
  Put_Blank_Lines(report, 1);
  Put_Line(report, "     Point          Displacement");
  Put_Line(report, "                    " + state.labels.length);
  // The line above the table states the count as read, while the loop also stops at
  // kMaxControlPoints, so a larger count cannot lead the index beyond that limit. A count of zero
  // leaves the head without rows.
  for (int i = 0; i < control.nPoints && i < kMaxControlPoints; ++i) {
    // The widths follow the title line: the number ends in column 10 under "Point", and 10 + 10 +
    // 12 = 32 is the last column of "Displacement".
    Put_Int(report, i + 1, 10);
    Put_Blanks(report, 10);  // the value ends under "Displacement"
    Write_Number(report, control.deflection[static_cast<std::size_t>(i)], 12);
    End_Line(report);
  }
}

// The shear force and the largest compression load belong to every head condition. The second
// condition at the pile head depends on the fixity code: moment for 0, slope for 1 and rotational
// stiffness for the rest. The text above and the switch below divide the codes in the same way and
// must be changed together.
void Echo_Buckling_Control(RunState& state) {
  OutputFile& report = state.report;
  const BucklingControl& control = state.model.loading.buckling;
  const UnitLabels& labels = state.labels;
  Write_Heading(report, "Control Data for Pile Buckling Analysis");
  Write_Labelled_Text(report, "Pile-head fixity condition for pile buckling analysis  ",
                      control.i_HeadFixity == 0   ? "shear and moment"
                      : control.i_HeadFixity == 1 ? "shear and slope"
                                                  : "shear and rotational stiffness");
  Write_Labelled_Int(report, "Number of axial loads for buckling analysis            ",
                     control.nLoads);
  Write_Labelled_Number(report, "Pile-head shear force for buckling analysis", control.shear,
                        labels.force);
  switch (control.i_HeadFixity) {
    case 0:
      Write_Labelled_Number(report, "Pile-head moment for buckling analysis", control.moment,
                            labels.moment);
      break;
    case 1:
      Write_Labelled_Number(report, "Pile-head slope for buckling analysis", control.slope,
                            "radians");
      break;
    default:
      Write_Labelled_Number(report, "Pile-head rotational stiffness for buckling analysis",
                            control.rotational_stiffness, labels.moment + "/radian");
      break;
  }
  Write_Labelled_Number(report, "Maximum compression load for buckling analysis         ",
                        control.max_compression, labels.force);
}

// "label", "= " in column 56, F12.3 and the unit.
void Angle_Lines(OutputFile& report, std::string_view label, double degrees) {
  Write_Labelled_Fixed(report, label, degrees, 12, 3, "degrees");
  // The empty label sets the radians directly under the degrees, with the equals signs in line.
  // With three decimals, a slope of 5 degrees reads 5.000 and then 0.087.
  Write_Labelled_Fixed(report, "", degrees * std::numbers::pi / 180.0, 12, 3, "radians");
  Put_Blank_Lines(report, 1);
}

// Prints one profile for Echo_Soil_Movements, which has already written the heading and the number
// of points. A row is 3 + 2 + 15 + 15 characters wide, so the depth ends in column 20, the last
// column of its rule, and the movement in column 35.
void Movement_Table(RunState& state, const SoilMovementProfile& profile) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 1);
  Write_Table_Head(report, "Point       Depth X     Soil Movement", 12, state.labels.depth, 28,
                   state.labels.length, "-----     ----------    -------------");
  for (int i = 0; i < profile.nPoints && i < kMaxSoilMovementPoints; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Put_Int(report, i + 1, 3);
    Put_Blanks(report, 2);
    Put_Fixed(report, profile.depth[k], 15, 5);
    Put_Fixed(report, profile.value[k], 15, 5);
    End_Line(report);
  }
}

}  // namespace

// The three analyses are chosen by separate flags, so none, one or several of these blocks may
// appear, in this fixed order.
void Echo_Optional_Analysis_Controls(RunState& state) {
  const Options& options = state.model.options;
  if (options.ib_ComputeKmatrix_1T0F) Echo_Stiffness_Control(state);
  if (options.b_ComputePushover) Echo_Pushover_Control(state);
  if (options.b_ComputeBuckling) Echo_Buckling_Control(state);
}

// Has no condition of its own: angles of zero are printed as well.
void Echo_Slope_And_Batter(RunState& state) {
  OutputFile& report = state.report;
  const BatterAndSlope& angles = state.model.loading.batter_slope;
  Write_Heading(report, "Ground Slope and Pile Batter Angles");
  Angle_Lines(report, "Ground Slope Angle", angles.ground_slope_degrees);
  Angle_Lines(report, "Pile Batter Angle", angles.batter_degrees);
}

void Echo_Multipliers(RunState& state) {
  // Without p-y modifiers the block leaves no trace in the report, not even a heading. The first
  // depth of the table is compared with the ground surface only later, in Check_Input_Consistency.
  if (!state.model.options.b_UsePYModifiers) return;
  OutputFile& report = state.report;
  const MultiplierTable& table = state.model.loading.multipliers;
  Write_Heading(report, "p-y Modification Factors for Group Action");
  Put_Line(report, "Distribution of p-y modifiers with depth defined using " +
                       std::to_string(table.nPoints) + " points");
  Put_Blank_Lines(report, 1);
  Put_Line(report, "Point      Depth X         p-mult         y-mult");
  Put_Line(report, " No.          " + state.labels.depth);
  Put_Line(report, "-----     ----------     ----------     ----------");
  for (int i = 0; i < table.nPoints && i < kMaxMultiplierPoints; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Put_Int(report, i + 1, 3);
    // The widths 17, 15 and 15 after the 3 of the point number end the columns at 20, 35 and 50,
    // where the dashes of the rule end.
    Put_Fixed(report, table.depth[k], 17, 3);
    Put_Fixed(report, table.p_multiplier[k], 15, 4);
    Put_Fixed(report, table.y_multiplier[k], 15, 4);
    End_Line(report);
  }
}

void Echo_Soil_Movements(RunState& state) {
  const ProfileUse use = state.model.options.SoilMovement;
  if (use == ProfileUse::kNone) return;
  OutputFile& report = state.report;
  const auto& profiles = state.model.loading.soil_movement;
  // One profile for all load cases is kept in element 0; profiles for single cases are kept from
  // element 1 on.
  if (use == ProfileUse::kOneForAll) {
    Write_Heading(report, "Lateral Soil Movements Applied to All Load Cases");
    Put_Line(report, "Profile of soil movement with depth defined using " +
                         std::to_string(profiles[0].nPoints) + " points");
    Movement_Table(state, profiles[0]);
    return;
  }
  Write_Heading(report, "Lateral Soil Movements Applied to Individual Load Cases");
  for (int j = 1; j <= state.model.nLoadCases && j <= kMaxLoadCases; ++j) {
    // The index is the load case number itself, not j - 1, because element 0 belongs to the common
    // profile. With j running up to kMaxLoadCases, the array needs one element more than that
    // limit.
    const SoilMovementProfile& profile = profiles[static_cast<std::size_t>(j)];
    Put_Blank_Lines(report, 1);
    Put_Line(report, "Profile of soil movement with depth for load case " + std::to_string(j) +
                         " defined using " + std::to_string(profile.nPoints) + " points");
    Movement_Table(state, profile);
  }
}

}  // namespace ravok
