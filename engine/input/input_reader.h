// The input data file reader: the keyword dispatcher and the readers of the
// sections. Each section reader is called with the input positioned at the
// line after its keyword, reads exactly its own lines and returns; on an
// input error it writes the error block, stops the run and returns.
#pragma once

#include <string_view>
#include <vector>

namespace ravok {

struct RunState;

// Reads from the line after the format tag up to "END".
void Read_Input_Data(RunState& state);

// The section keywords the reader recognises, in the order it tests them
// ("END" is not among them). For documentation checks; read-only.
std::vector<std::string_view> Section_Keywords();

// The member of the JSON form that holds each section, in the order of
// Section_Keywords ("lrfd/groups": member groups of member lrfd).
std::vector<std::string_view> Section_Members();

// Every OPTIONS line the reader recognises, as written in the file (for
// example "UseLRFD YES", "NumberPileIncrements"). For documentation checks.
std::vector<std::string_view> Option_Lines();

// The members of the JSON form's options, in the order the text written
// from a model gives their lines (each value member after its line's).
std::vector<std::string_view> Option_Members();

// What each OPTIONS line stands for in the JSON form: its member `field`
// set to `value` ("true", "false" or a name), or, with no value, the member
// itself, given by the line after it; `value_field` the member the line
// after an option line gives ("cycles" after "Loading CYCLIC").
struct OptionLineMember {
  std::string_view line;
  std::string_view field;
  std::string_view value;
  std::string_view value_field;
};
std::vector<OptionLineMember> Option_Line_Members();

// "OPTIONS" up to "END OPTIONS".
void Read_Options(RunState& state);

// "SECTIONS": pile sections.
void Read_Sections(RunState& state);

// "SOIL LAYERS": soil layers and their property points.
void Read_Soil_Layers(RunState& state);

// Loading and control data.
void Read_Axial_Thrust_Loads(RunState& state, bool with_selector);
void Read_Tip_Shear(RunState& state);
void Read_Batter_And_Slope(RunState& state);
void Read_Group_Effect_Factors(RunState& state);
void Read_Lrfd_Loads(RunState& state);
void Read_Lrfd_Factors_And_Cases(RunState& state);
void Read_Loading(RunState& state);
void Read_Soil_Movements(RunState& state);
void Read_Printed_PY_Depths(RunState& state);
void Read_Foundation_Stiffness(RunState& state);
void Read_Pushover_Data(RunState& state);
void Read_Buckling_Data(RunState& state);

// After "END": the axial thrusts of the moment-curvature tables, from the
// LRFD load groups, the input list (bending properties only, interaction
// diagrams, or a run without load cases) or the load cases; a pile response
// without any gets one zero thrust.
void Build_Axial_Thrust_List(RunState& state);

// A pile response analysis with LRFD needs load groups and load
// combinations. Without them (a section left out) the run stops with Input
// Data Error 98 or 94, as for a count of zero. Checked after reading and
// before the echo; the fault is recorded (state.lrfd.input_fault) and its
// block written by the echo where it reaches the loading.
void Check_Lrfd_Input(RunState& state);

}  // namespace ravok
