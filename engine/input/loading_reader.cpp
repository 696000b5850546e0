#include "input/input_reader.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

// Placeholders until these sections' readers are written.
void Read_Axial_Thrust_Loads(RunState& state, bool) {
  Stop_With_Unrecognized_Line(state, "AXIAL THRUST");
}
void Read_Tip_Shear(RunState& state) { Stop_With_Unrecognized_Line(state, "TIP SHEAR"); }
void Read_Batter_And_Slope(RunState& state) {
  Stop_With_Unrecognized_Line(state, "PILE BATTER AND SLOPE");
}
void Read_Group_Effect_Factors(RunState& state) { Stop_With_Unrecognized_Line(state, "GROUPEFF"); }
void Read_Lrfd_Loads(RunState& state) { Stop_With_Unrecognized_Line(state, "LRFD LOADS"); }
void Read_Lrfd_Factors_And_Cases(RunState& state) {
  Stop_With_Unrecognized_Line(state, "LRFD FACTORS AND CASES");
}
void Read_Loading(RunState& state) { Stop_With_Unrecognized_Line(state, "LOADING"); }
void Read_Soil_Movements(RunState& state) { Stop_With_Unrecognized_Line(state, "SOIL MOVEMENTS"); }
void Read_Printed_PY_Depths(RunState& state) {
  Stop_With_Unrecognized_Line(state, "DEPTHS OF PRINTED P-Y CURVES");
}
void Read_Foundation_Stiffness(RunState& state) {
  Stop_With_Unrecognized_Line(state, "FOUNDATION STIFFNESS");
}
void Read_Pushover_Data(RunState& state) {
  Stop_With_Unrecognized_Line(state, "PILE PUSHOVER ANALYSIS DATA");
}
void Read_Buckling_Data(RunState& state) {
  Stop_With_Unrecognized_Line(state, "PILE BUCKLING ANALYSIS DATA");
}
void Build_Axial_Thrust_List(RunState&) {}

}  // namespace ravok
