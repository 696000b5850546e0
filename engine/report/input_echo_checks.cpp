// Consistency checks of the input made at the end of its echo, while the
// values are still in the units of the input data file.
#include <cmath>
#include <string>

#include "report/input_echo.h"
#include "report/input_echo_detail.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Depths compared by the checks are in feet or meters as read; two depths
// closer than this are the same elevation (the sum of section lengths in
// binary arithmetic may differ from the profile depth by a rounding error).
constexpr double kSameDepthTolerance = 1.0e-6;

}  // namespace

void Stop_With_Property_Point_Count(RunState& state, long long points) {
  const std::string count = std::to_string(points);
  if (points == 1) {
    Stop_With_Echo_Error(state, 17,
                         {"The number of points to define the pile properties is 2 to 40, not "
                          "the input value of " +
                              count,
                          "The number of input values for pile diameter = 1 ",
                          "Please add the properties for the tip of the pile."});
  } else {
    Stop_With_Echo_Error(state, 17,
                         {"The number of points to define the pile properties is 2 to 40, not "
                          "the input value of " +
                          count});
  }
}

void Check_Input_Consistency(RunState& state) {
  const InputModel& model = state.model;
  const int points = model.sections.nPropertyPoints;
  if (points < 2 || points > 40) {
    Stop_With_Property_Point_Count(state, points);
    return;
  }
  const SoilProfile& soil = model.soil;
  const double ground = soil.GroundSurfaceDepth;
  if (model.options.i_Analysis_Type != 2 && soil.i_Number_of_Layers > 0) {
    const double pile_tip = model.sections.point[static_cast<std::size_t>(points - 1)].distance;
    const double soil_bottom =
        soil.XLayerBottom[static_cast<std::size_t>(soil.i_Number_of_Layers - 1)];
    if (soil_bottom < pile_tip - kSameDepthTolerance) {
      Stop_With_Echo_Error(
          state, 18,
          {"Problem: The depth at the bottom of the lowermost soil layer is " +
               Exp_Text(state, soil_bottom),
           "         This depth is higher than the tip of the pile at " +
               Exp_Text(state, pile_tip) + ".",
           "Solution: Increase the depth of the soil profile or shorten the pile length."});
      return;
    }
    // A pile whose tip is at or above the ground surface has no soil along
    // it: every node would have a zero soil modulus.
    if (ground >= pile_tip - kSameDepthTolerance) {
      Stop_With_Echo_Error(
          state, 22,
          {"Problem:  The ground surface, at the top of the first soil layer, is located at " +
               Exp_Text(state, ground),
           "          below the top of the pile, at or below the tip of the pile at " +
               Exp_Text(state, pile_tip) + ".",
           "Solution: Correct the depths of the soil layers or the length of the pile so that",
           "          the pile is embedded in the soil."});
      return;
    }
    const double first = soil.point[0].depth;
    if (first > ground + kSameDepthTolerance) {
      Stop_With_Echo_Error(
          state, 19,
          {"The depth of the first point of the data for effective unit",
           "is located at " + Fixed_Text(state, first, 12, 4) + " below the top of the pile.",
           "The ground surface is located at " + Fixed_Text(state, ground, 12, 4) + ".",
           "The first point for the effective unit weight should be located",
           "at the same elevation as the ground surface."});
      return;
    }
    if (std::abs(first - ground) > kSameDepthTolerance) {
      Stop_With_Echo_Error(
          state, 20,
          {"Problem:  The first depth of the soil profile is located at " + Exp_Text(state, first),
           "          below the top of the pile.",
           "          The ground surface is elevation is located at " + Exp_Text(state, ground) +
               ".",
           "Solution: Correct the input data so that the first depth of the soil profile ",
           "          data is be located at the same elevation as the ground surface."});
      return;
    }
  }
  const MultiplierTable& multipliers = model.loading.multipliers;
  if (model.options.b_UsePYModifiers && multipliers.nPoints > 0 &&
      multipliers.depth[0] < ground - kSameDepthTolerance) {
    Stop_With_Echo_Error(
        state, 21,
        {"Problem:  The depth for the first data for p-multipliers is ",
         "          located at " + Exp_Text(state, multipliers.depth[0]) +
             " below the top of the pile.",
         "          The ground surface is located at " + Exp_Text(state, ground) + ".",
         "Solution: Correct the input data so that the first depth for ",
         "          the p-multiplier data is the same as the elevation as the ",
         "          ground surface."});
  }
}

}  // namespace ravok
