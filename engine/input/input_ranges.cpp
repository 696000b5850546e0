#include "input/input_ranges.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "input/model_cursor.h"
#include "records/soil_profile.h"
#include "records/unit_system.h"
#include "run/input_errors.h"
#include "run/run_state.h"

namespace ravok {

namespace {

using RangeRow = QuantityRange;

constexpr double kBig = kInputMagnitudeLimit;
constexpr double kTiny = kInputSmallestMagnitude;

// Indexed by Quantity.
constexpr std::array<RangeRow, 18> kRanges = {{
    {"signed", -kBig, false, kBig, false, false, "between -1.0E+15 and 1.0E+15"},
    {"positive", kTiny, false, kBig, false, false,
     "between 1.0E-15 and 1.0E+15 (greater than zero)"},
    {"not_negative", kTiny, false, kBig, false, true, "0 or between 1.0E-15 and 1.0E+15"},
    {"default_or_positive", kTiny, false, kBig, false, true,
     "0 (the default) or between 1.0E-15 and 1.0E+15"},
    {"friction_angle", 0.0, false, 90.0, true, false, "0 or more and less than 90 degrees"},
    {"inclination", -90.0, true, 90.0, true, false, "greater than -90 and less than 90 degrees"},
    {"fraction", 0.0, false, 1.0, true, false, "0 or more and less than 1"},
    {"percent", 0.0, false, 100.0, false, false, "between 0 and 100"},
    {"poissons_ratio", 0.0, false, 0.5, true, false, "0 or more and less than 0.5"},
    {"strain", kTiny, false, 1.0, true, true,
     "0 (the default) or between 1.0E-15 and 1 (a strain)"},
    {"multiplier", 0.0, false, 1000.0, false, false, "between 0 and 1000"},
    {"rock_poissons_ratio", 0.0, true, 0.5, true, false, "greater than 0 and less than 0.5"},
    {"rock_strain_factor", 0.0, true, 0.01, false, false, "greater than 0 and at most 0.01"},
    {"stiffness", -kInputStiffnessLimit, false, kInputStiffnessLimit, false, false,
     "between -1.0E+20 and 1.0E+20"},
    {"friction_needed", 1.0e-8, false, 90.0, true, false,
     "1.0E-08 or more and less than 90 degrees"},
    // The concrete laws put the modulus of rupture at ft = 7.5 sqrt(f'c)
    // (psi), which exceeds f'c below f'c = 7.5^2 = 56.25 psi: the cracking
    // strain -(1 - sqrt(1 - |ft| / f'c)) eps0 is then not a number. 100 psi
    // (0.69 MPa) lies below any concrete or grout of a pile and above that
    // limit; a strength given in ksi or MPa falls below it.
    {"concrete_strength", 100.0, false, kBig, false, false,
     "between 100 and 1.0E+15 psi (a strength in ksi is 1000 times too small)"},
    {"strength", kSmallestStrength, false, kBig, false, false,
     "between 1.0E-10 and 1.0E+15 (a smaller strength counts as none)"},
    {"default_or_strength", kSmallestStrength, false, kBig, false, true,
     "0 (computed from the blow count) or between 1.0E-10 and 1.0E+15"},
}};

static_assert(kRanges.size() == static_cast<std::size_t>(Quantity::kDefaultOrStrength) + 1,
              "one range per quantity, in the order of the enumeration");

// The ranges with a unit, in SI runs: the row of the quantity in kPa where
// the row above has psi (100 psi = 689.5 kPa).
struct SiRange {
  Quantity quantity;
  RangeRow row;
};

constexpr SiRange kSiRanges[] = {
    {Quantity::kConcreteStrength,
     {"concrete_strength", 689.5, false, kBig, false, false,
      "between 689.5 and 1.0E+15 kPa (a strength in MPa is 1000 times too small)"}},
};

const RangeRow& Range_Of(const RunState& state, Quantity quantity) {
  if (Is_SI(state.model.options)) {
    for (const SiRange& si : kSiRanges) {
      if (si.quantity == quantity) return si.row;
    }
  }
  return kRanges[static_cast<std::size_t>(quantity)];
}

bool In_Range(const RangeRow& row, double value) {
  if (row.zero && value == 0.0) return true;
  const bool above_low = row.low_open ? value > row.low : value >= row.low;
  const bool below_high = row.high_open ? value < row.high : value <= row.high;
  return above_low && below_high;
}

// ---------------------------------------------------------------------------
// Pile sections: values named by their readers. Longer names are found
// before the shorter names they begin with.

struct SectionRow {
  std::string_view item;
  Quantity quantity;
};

constexpr SectionRow kSectionRows[] = {
    {"length", Quantity::kPositive},
    {"shear capacity", Quantity::kNotNegative},  // 0: no capacity given
    {"depth of section", Quantity::kPositive},
    // The dimensions that can be the pile width of the p-y curves may be read
    // as 0: a zero pile width has its own numbered error when the sections
    // are echoed. A negative one would pass that check.
    {"width of section", Quantity::kNotNegative},
    {"diameter", Quantity::kNotNegative},
    {"width", Quantity::kNotNegative},
    {"outside diameter", Quantity::kNotNegative},
    {"casing outside diameter", Quantity::kNotNegative},
    {"flange width", Quantity::kNotNegative},
    {"section depth", Quantity::kNotNegative},
    {"diameter of drilled hole", Quantity::kNotNegative},
    {"depth", Quantity::kPositive},
    {"pole diameter", Quantity::kPositive},
    {"core outside diameter", Quantity::kPositive},
    {"wall thickness", Quantity::kPositive},
    {"casing wall thickness", Quantity::kPositive},
    {"core wall thickness", Quantity::kPositive},
    {"flange thickness", Quantity::kPositive},
    {"web thickness", Quantity::kPositive},
    {"void diameter", Quantity::kNotNegative},
    {"corner chamfer", Quantity::kNotNegative},
    {"area", Quantity::kPositive},
    {"core area", Quantity::kPositive},
    {"moment of inertia", Quantity::kPositive},
    {"core moment of inertia", Quantity::kPositive},
    {"core section modulus", Quantity::kPositive},
    {"plastic section modulus", Quantity::kPositive},
    {"yield stress", Quantity::kPositive},
    {"casing yield stress", Quantity::kPositive},
    {"core yield stress", Quantity::kPositive},
    {"bar yield stress", Quantity::kPositive},
    {"confinement bar yield stress", Quantity::kPositive},
    {"modulus of elasticity", Quantity::kPositive},
    {"casing modulus of elasticity", Quantity::kPositive},
    {"core modulus of elasticity", Quantity::kPositive},
    {"bar modulus of elasticity", Quantity::kPositive},
    {"plastic moment capacity", Quantity::kPositive},
    {"concrete compressive strength", Quantity::kConcreteStrength},
    {"concrete tensile strength", Quantity::kNotNegative},
    {"maximum coarse aggregate size", Quantity::kNotNegative},
    {"bar diameter", Quantity::kPositive},
    {"bar area", Quantity::kPositive},
    {"concrete cover", Quantity::kNotNegative},
    {"confinement bar diameter", Quantity::kPositive},
    {"confinement bar area", Quantity::kPositive},
    {"confinement bar spacing", Quantity::kPositive},
    {"ratio fsu/fy", Quantity::kPositive},
    {"strain at onset of strain hardening", Quantity::kPositive},
    {"ultimate strain", Quantity::kPositive},
    {"initial prestressing force", Quantity::kNotNegative},
    {"fraction of loss of prestress", Quantity::kFraction},
    {"cover over strands", Quantity::kNotNegative},
    // User bending curves: the curve checks demand positive stiffnesses and
    // curvatures; here their size is bounded: a curvature of 1e-300 would
    // give an infinite stiffness M / phi.
    {"bending stiffness", Quantity::kStiffness},
    {"curvature", Quantity::kNotNegative},
};

// ---------------------------------------------------------------------------
// Soil layers: the values of each model's property line, in reading order.
// A null member stands for k (kept in the layer table, not in the point).

struct SoilField {
  double SoilPoint::*member;
  std::string_view name;
  Quantity quantity;
};

constexpr SoilField kGamma = {&SoilPoint::gamma, "effective unit weight", Quantity::kNotNegative};
// A clay without strength, or a sand without friction, is reported by the
// model with its own numbered error when a curve is asked for at that depth.
constexpr SoilField kClayC = {&SoilPoint::strength, "c", Quantity::kNotNegative};
constexpr SoilField kEps50 = {&SoilPoint::eps50, "eps50", Quantity::kStrain};
// k of 0 selects the default k of these models; a negative k would make the
// initial line of the curve, and so the soil spring, negative.
constexpr SoilField kDefaultK = {nullptr, "k", Quantity::kDefaultOrPositive};
// Where a model's use of k is not restricted, its size is.
constexpr SoilField kAnyK = {nullptr, "k", Quantity::kSigned};
constexpr SoilField kSandPhi = {&SoilPoint::phi, "friction angle", Quantity::kFrictionAngle};
// A rock without strength offers no resistance: its curves would be zero.
constexpr SoilField kRockQu = {&SoilPoint::strength, "qu", Quantity::kStrength};

struct SoilRow {
  int type;
  std::initializer_list<SoilField> fields;
};

const SoilRow kSoilRows[] = {
    {kSoftClay, {kGamma, kClayC, kEps50}},
    {kSoftClayWithJ, {kGamma, kClayC, kEps50, {&SoilPoint::J, "J", Quantity::kNotNegative}}},
    {kStiffClayFreeWater, {kGamma, kClayC, kEps50, kAnyK}},
    {kStiffClayNoWater, {kGamma, kClayC, kEps50}},
    {kStiffClayNoWaterK, {kGamma, kClayC, kEps50, kDefaultK}},
    {kSandReese, {kGamma, kSandPhi, kDefaultK}},
    {kApiSand, {kGamma, kSandPhi, kDefaultK}},
    {kLiquefiedSand, {kGamma}},
    {kHybridLiquefiedSand,
     {kGamma,
      {&SoilPoint::SPT, "(N1)60-cs", Quantity::kNotNegative},
      // 0 computes the residual strength from the blow count.
      {&SoilPoint::residual_strength, "residual shear strength", Quantity::kDefaultOrStrength},
      kEps50}},
    // The modulus of the rock gives the initial slope of the curve, the
    // strain factor the deflection scale y_rm = k_rm b.
    {kWeakRock,
     {kGamma,
      kRockQu,
      {nullptr, "initial modulus of rock", Quantity::kPositive},
      {&SoilPoint::RQD, "RQD", Quantity::kPercent},
      {&SoilPoint::k_rm, "k_rm", Quantity::kRockStrainFactor}}},
    {kVuggyLimestone, {kGamma, kRockQu}},
    // Each test type uses one of the four values; the others may be 0.
    {kPiedmont,
     {kGamma,
      {&SoilPoint::SPT, "N60", Quantity::kNotNegative},
      {&SoilPoint::cone_tip, "qc", Quantity::kNotNegative},
      {&SoilPoint::dilatometer, "E_D", Quantity::kNotNegative},
      {&SoilPoint::pressuremeter, "E_M", Quantity::kNotNegative}}},
    {kMassiveRock,
     {kGamma,
      {&SoilPoint::qu_rock, "qu", Quantity::kStrength},
      {&SoilPoint::poisson, "Poisson's ratio", Quantity::kRockPoissonsRatio},
      {&SoilPoint::GSI, "GSI", Quantity::kPercent},
      {&SoilPoint::intact_modulus, "E_i", Quantity::kNotNegative},
      {&SoilPoint::rock_mass_modulus, "E_rm", Quantity::kNotNegative}}},
    {kLoess, {kGamma, {&SoilPoint::cone_tip, "qc", Quantity::kNotNegative}}},
    // The c-phi criterion divides by c below the layer top (the bottom c is
    // checked on its own) and needs friction throughout.
    {kCementedSilt,
     {kGamma,
      {&SoilPoint::strength, "c", Quantity::kNotNegative},
      {&SoilPoint::phi, "friction angle", Quantity::kFrictionNeeded},
      kEps50,
      kDefaultK}},
    {kElasticSubgrade,
     {kGamma, {&SoilPoint::elastic_subgrade, "elastic subgrade modulus", Quantity::kNotNegative}}},
    {kUserPYCurves, {kGamma}},
};

}  // namespace

const QuantityRange* Quantity_Ranges(int& count) {
  count = static_cast<int>(kRanges.size());
  return kRanges.data();
}

const QuantityRange* Quantity_SI_Range(int quantity) {
  for (const SiRange& si : kSiRanges) {
    if (static_cast<int>(si.quantity) == quantity) return &si.row;
  }
  return nullptr;
}

bool Check_Quantity(RunState& state, std::string_view what, const double& value,
                    Quantity quantity) {
  Note_Checked_Value(state, &value, static_cast<int>(quantity));
  const RangeRow& row = Range_Of(state, quantity);
  if (In_Range(row, value)) return true;
  Stop_With_Range_Error(state, what, value, row.expected);
  return false;
}

bool Check_Quantities(RunState& state, std::initializer_list<QuantityValue> values) {
  for (const QuantityValue& item : values) {
    if (!Check_Quantity(state, item.what, item.value, item.quantity)) return false;
  }
  return true;
}

Quantity Section_Quantity(std::string_view item) {
  Quantity quantity = Quantity::kSigned;
  std::size_t longest = 0;
  for (const SectionRow& row : kSectionRows) {
    if (row.item.size() > longest && item.starts_with(row.item)) {
      longest = row.item.size();
      quantity = row.quantity;
    }
  }
  return quantity;
}

bool Check_Soil_Property_Line(RunState& state, int layer, bool at_top) {
  SoilProfile& soil = state.model.soil;
  const int type = soil.i_SoilLayer_py_Type[layer];
  const SoilPoint& point = soil.point[at_top ? Top_Point(layer) : Bottom_Point(layer)];
  const double& k = at_top ? soil.k_top[layer] : soil.k_bottom[layer];
  for (const SoilRow& row : kSoilRows) {
    if (row.type != type) continue;
    for (const SoilField& field : row.fields) {
      const double& value = field.member == nullptr ? k : point.*field.member;
      Note_Checked_Value(state, &value, static_cast<int>(field.quantity));
      if (In_Range(Range_Of(state, field.quantity), value)) continue;
      return Check_Quantity(state,
                            std::string(field.name) + " at the " + (at_top ? "top" : "bottom") +
                                " of soil layer " + std::to_string(layer + 1) + " (SOIL LAYERS)",
                            value, field.quantity);
    }
  }
  if (type == kCementedSilt && !at_top) {
    return Check_Quantity(
        state, "c at the bottom of soil layer " + std::to_string(layer + 1) + " (SOIL LAYERS)",
        point.strength, Quantity::kPositive);
  }
  return true;
}

}  // namespace ravok
