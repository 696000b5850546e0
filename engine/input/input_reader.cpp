#include "input/input_reader.h"

#include <string>
#include <string_view>
#include <vector>

#include "input/input_text.h"
#include "input/model_cursor.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

void Read_Title(RunState& state) {
  Put_Line(state.messages, "Reading title data");
  ModelScope lines(state, "title", ModelShape::kArray);
  for (std::size_t k = 0; k < state.model.title.size(); ++k) {
    ModelScope line(state, static_cast<int>(k));
    if (!Read_Whole_Line(state, state.model.title[k], "a title line (TITLE)", kItem)) return;
  }
}

// A keyword, its section reader, and the member of the JSON form that holds
// the section ("lrfd/groups": member groups of member lrfd).
struct SectionKeyword {
  std::string_view keyword;
  void (*read)(RunState&);
  std::string_view member;
};

void Read_Thrusts_Plain(RunState& state) { Read_Axial_Thrust_Loads(state, false); }
void Read_Thrusts_With_Selector(RunState& state) { Read_Axial_Thrust_Loads(state, true); }

// Keywords in the order they are tested.
// Keywords in the order they are tested. Written from a JSON model, the
// sections follow this order too, each member once ("GROUPEFF" stands for
// the multipliers, whichever keyword the text used).
constexpr SectionKeyword kSections[] = {
    {"TITLE", Read_Title, "title"},
    {"OPTIONS", Read_Options, "options"},
    {"SECTIONS", Read_Sections, "sections"},
    {"AXIAL THRUST LOADS", Read_Thrusts_Plain, "axial_thrusts"},
    {"AXIAL THRUST LOADING", Read_Thrusts_With_Selector, "axial_thrust_loading"},
    {"SOIL LAYERS", Read_Soil_Layers, "layers"},
    {"TIP SHEAR", Read_Tip_Shear, "tip_shear"},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope, "batter_and_slope"},
    {"GROUPEFF", Read_Group_Effect_Factors, "multipliers"},
    {"LRFD LOADS", Read_Lrfd_Loads, "lrfd/groups"},
    {"LRFD FACTORS AND CASES", Read_Lrfd_Factors_And_Cases, "lrfd/combinations"},
    {"LOADING", Read_Loading, "loading"},
    {"SOIL MOVEMENTS", Read_Soil_Movements, "soil_movements"},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors, "multipliers"},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths, "printed_py_depths"},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness, "stiffness_matrix"},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, "pushover"},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, "buckling"},
};

// The keyword lines a JSON model gives: the rows whose member it has, each
// member once, then "END".
std::vector<const SectionKeyword*> Keyword_Plan(RunState& state) {
  std::vector<const SectionKeyword*> plan;
  for (const SectionKeyword& row : kSections) {
    bool written = false;
    for (const SectionKeyword* earlier : plan) written = written || earlier->member == row.member;
    if (written) continue;
    const ModelKind kind = Model_Kind(state, row.member);
    if (Run_Failed(state)) break;
    if (kind != ModelKind::kMissing) plan.push_back(&row);
  }
  return plan;
}

// The next keyword line: from the text, or the next of the plan written
// from the model.
bool Next_Keyword_Line(RunState& state, const std::vector<const SectionKeyword*>& plan,
                       std::size_t& planned, std::string& line) {
  if (Model_Mode(state) != ModelMode::kRead) return Next_Line(state.input, line);
  const SectionKeyword* row = planned < plan.size() ? plan[planned++] : nullptr;
  line = row == nullptr ? "END" : row->keyword;
  Write_Model_Line(state, line, row == nullptr ? "" : row->member);
  return true;
}

}  // namespace

void Read_Input_Data(RunState& state) {
  Put_Line(state.messages, "Input of data begun");
  Put_Blank_Lines(state.messages, 1);
  state.model.options.b_OppositeDirectionForBatterAndMovement = true;

  std::vector<const SectionKeyword*> plan;
  std::size_t planned = 0;
  if (Model_Mode(state) == ModelMode::kRead) plan = Keyword_Plan(state);
  RAVOK_RETURN_IF_FAILED(state);
  std::string line;
  for (;;) {
    if (!Next_Keyword_Line(state, plan, planned, line)) {
      Stop_With_End_Of_File(state, "a section keyword or \"END\"");
      return;
    }
    const std::string keyword = Keyword_Form(line);
    if (keyword == "END") break;
    bool known = false;
    for (const SectionKeyword& section : kSections) {
      if (keyword == section.keyword) {
        section.read(state);
        known = true;
        break;
      }
    }
    if (!known) {
      Stop_With_Unrecognized_Line(state, line);
      return;
    }
    RAVOK_RETURN_IF_FAILED(state);
  }
  // What the reader kept to explain its own errors does not concern the
  // errors found later in the run.
  state.input.statement = StatementLines{};
  state.input.unmatched = UnmatchedText{};
  Build_Axial_Thrust_List(state);
}

std::vector<std::string_view> Section_Keywords() {
  std::vector<std::string_view> keywords;
  for (const SectionKeyword& section : kSections) keywords.push_back(section.keyword);
  return keywords;
}

std::vector<std::string_view> Section_Members() {
  std::vector<std::string_view> members;
  for (const SectionKeyword& section : kSections) members.push_back(section.member);
  return members;
}

}  // namespace ravok
