#include "input/input_reader.h"

#include <string>
#include <string_view>
#include <vector>

#include "input/input_text.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

void Read_Title(RunState& state) {
  Put_Line(state.messages, "Reading title data");
  for (std::string& title : state.model.title) {
    if (!Read_Whole_Line(state, title, "a title line (TITLE)")) return;
  }
}

struct SectionKeyword {
  std::string_view keyword;
  void (*read)(RunState&);
};

void Read_Thrusts_Plain(RunState& state) { Read_Axial_Thrust_Loads(state, false); }
void Read_Thrusts_With_Selector(RunState& state) { Read_Axial_Thrust_Loads(state, true); }

// Keywords in the order they are tested.
constexpr SectionKeyword kSections[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Thrusts_Plain},
    {"AXIAL THRUST LOADING", Read_Thrusts_With_Selector},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_Lrfd_Loads},
    {"LRFD FACTORS AND CASES", Read_Lrfd_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

}  // namespace

void Read_Input_Data(RunState& state) {
  Put_Line(state.messages, "Input of data begun");
  Put_Blank_Lines(state.messages, 1);
  state.model.options.b_OppositeDirectionForBatterAndMovement = true;

  std::string line;
  for (;;) {
    if (!Next_Line(state.input, line)) {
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

}  // namespace ravok
