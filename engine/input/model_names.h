// The names by which the JSON form of the input holds the reader's codes
// and text choices: section kinds, elastic shapes, p-y models, load types,
// strand types and patterns, the codes of the optional analyses, and the
// option text lines of the pile sections. One table each, used by the
// reader in both directions and listed for the schema by Input_Ranges_Json.
#pragma once

#include <string_view>

#include "input/input_text.h"

namespace ravok {

// SectionKind; -13 is a user-defined section given by moment and
// curvature. The micropile (14) has no analysis and no name.
inline constexpr CodeName kSectionKindRows[] = {
    {0, "rectangular_concrete"},
    {1, "drilled_shaft"},
    {2, "cased_shaft"},
    {3, "cased_shaft_with_core"},
    {4, "steel_pipe"},
    {5, "round_prestressed"},
    {6, "round_prestressed_with_void"},
    {7, "square_prestressed"},
    {8, "square_prestressed_with_void"},
    {9, "octagonal_prestressed"},
    {10, "octagonal_prestressed_with_void"},
    {11, "elastic"},
    {12, "elastic_plastic"},
    {13, "user_moment_stiffness"},
    {-13, "user_moment_curvature"},
    {15, "steel_h_strong_axis"},
    {16, "steel_h_weak_axis"},
    {17, "aisc_strong_axis"},
    {18, "aisc_weak_axis"},
};
inline constexpr CodeNames kSectionKindNames = Codes(kSectionKindRows, "section_kinds");

inline constexpr CodeName kElasticShapeRows[] = {
    {1, "rectangular"},      {2, "circular"},       {3, "pipe"},
    {4, "h_strong_axis"},    {5, "h_weak_axis"},    {6, "embedded_pole"},
    {7, "aisc_strong_axis"}, {8, "aisc_weak_axis"},
};
inline constexpr CodeNames kElasticShapeNames = Codes(kElasticShapeRows, "elastic_shapes");

// The p-y model of a soil layer, by the type index of the layer line (the
// engine prints their codes: "SoftClay", "API Sand", ...). Index 18 ("Frz
// Soil") has no model and no name.
inline constexpr CodeName kPYModelRows[] = {
    {1, "soft_clay"},
    {2, "soft_clay_with_j"},
    {3, "stiff_clay_free_water"},
    {4, "stiff_clay_without_free_water"},
    {5, "stiff_clay_without_free_water_k"},
    {6, "sand"},
    {7, "api_sand"},
    {8, "liquefied_sand"},
    {9, "hybrid_liquefied_sand"},
    {10, "weak_rock"},
    {11, "vuggy_limestone"},
    {12, "piedmont"},
    {13, "massive_rock"},
    {14, "loess"},
    {15, "cemented_silt"},
    {16, "elastic_subgrade"},
    {17, "user_py"},
};
inline constexpr CodeNames kPYModelNames = Codes(kPYModelRows, "py_models");

// The field test of a Piedmont layer: any code but 1 to 3 selects the
// pressuremeter.
inline constexpr CodeName kPiedmontTestRows[] = {
    {1, "spt"},
    {2, "cpt"},
    {3, "dmt"},
    {4, "pmt"},
};
inline constexpr CodeNames kPiedmontTestNames = Codes(kPiedmontTestRows, "piedmont_tests", 3);

// The pile-head conditions of a load case (i_Type_BC 1 to 5) and the
// members of their values 1 and 2.
inline constexpr CodeName kLoadTypeRows[] = {
    {1, "shear_and_moment"},
    {2, "shear_and_slope"},
    {3, "shear_and_rotational_stiffness"},
    {4, "deflection_and_moment"},
    {5, "deflection_and_slope"},
};
inline constexpr CodeNames kLoadTypeNames = Codes(kLoadTypeRows, "load_types");
inline constexpr std::string_view kLoadValue1Names[] = {"shear", "shear", "shear", "deflection",
                                                        "deflection"};
inline constexpr std::string_view kLoadValue2Names[] = {"moment", "slope", "rotational_stiffness",
                                                        "moment", "slope"};

// LRFD load types 1 to 13: the type of a load group, and the members of a
// combination's load factors, in this order.
inline constexpr CodeName kLrfdLoadTypeRows[] = {
    {1, "dead"},  {2, "live"},         {3, "earthquake"},      {4, "impact"},    {5, "wind"},
    {6, "water"}, {7, "ice"},          {8, "horizontal_soil"}, {9, "live_roof"}, {10, "rain"},
    {11, "snow"}, {12, "temperature"}, {13, "special"},
};
inline constexpr CodeNames kLrfdLoadTypeNames = Codes(kLrfdLoadTypeRows, "lrfd_load_types");

inline constexpr CodeName kStrandTypeRows[] = {
    {0, "pci_250"},    {1, "pci_270"},    {2, "pci_300"},
    {3, "smooth_145"}, {4, "smooth_160"}, {5, "deformed_150_160"},
};
inline constexpr CodeNames kStrandTypeNames = Codes(kStrandTypeRows, "strand_types");

inline constexpr CodeName kStrandPatternRows[] = {{0, "ring"}, {1, "square"}, {2, "octagonal"}};
inline constexpr CodeNames kStrandPatternNames = Codes(kStrandPatternRows, "strand_patterns");

// Control codes of the optional analyses.
inline constexpr CodeName kStiffnessMethodRows[] = {
    {0, "load_case_1_loads"},
    {1, "load_case_1_displacements"},
    {2, "input_displacements"},
};
inline constexpr CodeNames kStiffnessMethodNames = Codes(kStiffnessMethodRows, "stiffness_methods");
inline constexpr CodeName kDistributionRows[] = {{0, "logarithmic"}, {1, "arithmetic"}};
inline constexpr CodeNames kDistributionNames = Codes(kDistributionRows, "distributions");
inline constexpr CodeName kPushoverDistributionRows[] = {
    {0, "logarithmic"}, {1, "arithmetic"}, {2, "input_deflections"}};
inline constexpr CodeNames kPushoverDistributionNames =
    Codes(kPushoverDistributionRows, "pushover_distributions");
inline constexpr CodeName kPushoverFixityRows[] = {
    {0, "free"}, {1, "fixed"}, {2, "free_and_fixed"}};
inline constexpr CodeNames kPushoverFixityNames =
    Codes(kPushoverFixityRows, "pushover_head_fixities");
inline constexpr CodeName kBucklingFixityRows[] = {
    {0, "shear_and_moment"}, {1, "shear_and_slope"}, {2, "shear_and_rotational_stiffness"}};
inline constexpr CodeNames kBucklingFixityNames =
    Codes(kBucklingFixityRows, "buckling_head_fixities");

// ---------------------------------------------------------------------------
// Option text lines of the pile sections.

inline constexpr Choice kTensileStrengthRows[] = {
    {"Use default concrete tensile strength", "default"},
    {"Override concrete tensile strength", "input"},
};
inline constexpr ChoiceList kTensileStrengthChoices =
    Choices(kTensileStrengthRows, false, -1, "concrete_tensile_strength");

inline constexpr Choice kStressStrainRows[] = {
    {"Use internal stress-strain curve for concrete", "internal"},
    {"Input stress-strain curve for concrete", "input"},
};
inline constexpr ChoiceList kStressStrainChoices =
    Choices(kStressStrainRows, false, -1, "concrete_stress_strain");

// The texts of the bars, confinement and strand lines, in the order they
// are tested (the reader's messages list them).
inline constexpr std::string_view kBarArrangementTexts[] = {
    "No rebar", "Rebar Arrangement Same As Section Above",
    "Rebar Arrangement Not Same As Section Above"};
inline constexpr std::string_view kBarLayoutTexts[] = {
    "Rebar in circle", "Rebar in Rectangular Layout", "Rebar in manual layout",
    "Rebar in layout manual"};
inline constexpr std::string_view kConfinementTexts[] = {"Unconfined Section", "Confined Section"};
inline constexpr std::string_view kStrandPositioningTexts[] = {"Autoposition strands",
                                                               "Manually-positioned strands"};

inline constexpr Choice kBarArrangementRows[] = {
    {kBarArrangementTexts[0], "none"},
    {kBarArrangementTexts[1], "same_as_above"},
    {kBarArrangementTexts[2], "not_same_as_above"},
};
inline constexpr ChoiceList kBarArrangementChoices =
    Choices(kBarArrangementRows, false, -1, "bar_arrangements");

inline constexpr Choice kBarLayoutRows[] = {
    {kBarLayoutTexts[0], "circle"},
    {kBarLayoutTexts[1], "rectangular"},
    {kBarLayoutTexts[2], "manual"},
    {kBarLayoutTexts[3], "manual_with_offset"},
};
inline constexpr ChoiceList kBarLayoutChoices = Choices(kBarLayoutRows, false, -1, "bar_layouts");

inline constexpr Choice kConfinementRows[] = {
    {kConfinementTexts[1], "true"},
    {kConfinementTexts[0], "false"},
};
inline constexpr ChoiceList kConfinementChoices = Choices(kConfinementRows, true);

// Any other text than the first means no strain hardening.
inline constexpr Choice kStrainHardeningRows[] = {
    {"Strain Hardening for Longitudinal Reinforcement", "true"},
    {"No strain hardening", "false"},
};
inline constexpr ChoiceList kStrainHardeningChoices = Choices(kStrainHardeningRows, true, 1);

// Any other text than the four listed is taken as a pipe core.
inline constexpr Choice kCoreTypeRows[] = {
    {"Steel Pipe Section Core", "pipe"},
    {"Steel H Strong Axis Section Core", "h_strong_axis"},
    {"Steel H Weak Axis Section Core", "h_weak_axis"},
    {"Steel AISC Strong Axis Section Core", "aisc_strong_axis"},
    {"Steel AISC Weak Axis Section Core", "aisc_weak_axis"},
};
inline constexpr ChoiceList kCoreTypeChoices = Choices(kCoreTypeRows, false, 0, "core_types");

// Any other text than the first leaves the core void.
inline constexpr Choice kCoreFillRows[] = {
    {"Core filled with concrete", "true"},
    {"Core not filled", "false"},
};
inline constexpr ChoiceList kCoreFillChoices = Choices(kCoreFillRows, true, 1);

inline constexpr Choice kStrandPositioningRows[] = {
    {kStrandPositioningTexts[0], "auto"},
    {kStrandPositioningTexts[1], "manual"},
};
inline constexpr ChoiceList kStrandPositioningChoices =
    Choices(kStrandPositioningRows, false, -1, "strand_positioning");

// Every table above that holds names (the boolean lists hold true and
// false), for the list of names the schema is checked against.
inline constexpr const CodeNames* kAllCodeNames[] = {
    &kSectionKindNames,
    &kElasticShapeNames,
    &kPYModelNames,
    &kPiedmontTestNames,
    &kLoadTypeNames,
    &kLrfdLoadTypeNames,
    &kStrandTypeNames,
    &kStrandPatternNames,
    &kStiffnessMethodNames,
    &kDistributionNames,
    &kPushoverDistributionNames,
    &kPushoverFixityNames,
    &kBucklingFixityNames,
};
inline constexpr const ChoiceList* kAllChoiceNames[] = {
    &kTensileStrengthChoices, &kStressStrainChoices, &kBarArrangementChoices,
    &kBarLayoutChoices,       &kCoreTypeChoices,     &kStrandPositioningChoices,
};

}  // namespace ravok
