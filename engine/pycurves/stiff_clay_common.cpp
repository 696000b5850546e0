// Soil values, defaults and checks shared by the stiff-clay p-y models, and
// the factors A_s and A_c of Reese, Cox and Koop (1975).
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/py_node_record.h"
#include "pycurves/stiff_clay.h"
#include "pycurves/strength_units.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

using Thresholds = std::array<double, 3>;
using BandValues = std::array<double, 4>;

// Upper ends of the first three strength bands, 1000, 2000 and 4000 psf: in
// psi for US customary runs, in kPa for SI runs (the two SI columns differ in
// the last digits of the conversion factor used for each model).
constexpr Thresholds kBandsUS = {Psf_In_Psi(1000.0), Psf_In_Psi(2000.0), Psf_In_Psi(4000.0)};
constexpr Thresholds kBandsFreeWaterSI = {Psf_In_KPa(1000.0), Psf_In_KPa(2000.0),
                                          Psf_In_KPa(4000.0)};
constexpr Thresholds kBandsNoFreeWaterSI = {47.88025694, 95.76051388, 191.5210278};

// Recommended eps50 and k of stiff clay by strength band (Reese, Cox and
// Koop 1975): k in pci for US runs, kN/m3 for SI runs.
constexpr BandValues kEps50 = {0.011, 0.007, 0.005, 0.004};
constexpr BandValues kStaticKUS = {250.0, 500.0, 1000.0, 2000.0};
constexpr BandValues kCyclicKUS = {100.0, 200.0, 400.0, 800.0};
constexpr BandValues kStaticKFreeWaterSI = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr BandValues kCyclicKFreeWaterSI = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr BandValues kStaticKWithKSI = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr BandValues kCyclicKWithKSI = {27144.71, 54289.4, 108578.9, 217157.7};

// Band 1..4 of strength c; 0 for a strength that is not a number.
int Strength_Band(double c, const Thresholds& upper) {
  if (c < upper[0]) return 1;
  if (c < upper[1]) return 2;
  if (c < upper[2]) return 3;
  if (c >= upper[2]) return 4;
  return 0;
}

const Thresholds& Band_Thresholds(bool us, StiffClayModel model) {
  if (us) return kBandsUS;
  return model == StiffClayModel::kFreeWater ? kBandsFreeWaterSI : kBandsNoFreeWaterSI;
}

const BandValues& Default_K_Table(bool us, bool cyclic, StiffClayModel model) {
  if (us) return cyclic ? kCyclicKUS : kStaticKUS;
  if (model == StiffClayModel::kFreeWater) {
    return cyclic ? kCyclicKFreeWaterSI : kStaticKFreeWaterSI;
  }
  return cyclic ? kCyclicKWithKSI : kStaticKWithKSI;
}

// Strength outside 500 to 8000 psf (23.94 to 383.04 kPa), the range of the
// tests behind the criteria.
void Check_Strength_Range(RunState& state, StiffClayModel model, double c) {
  const bool us = Is_Us_Customary(state.model.options);
  int first_warning = 3051;
  if (model == StiffClayModel::kNoFreeWater) first_warning = 3061;
  if (model == StiffClayModel::kWithK) first_warning = 3261;
  const bool free_water = model == StiffClayModel::kFreeWater;
  double low = Psf_In_Psi(500.0);
  double high = Psf_In_Psi(8000.0);
  if (!us) {
    low = free_water ? 23.940129 : 23.94;
    high = free_water ? 383.04206667 : 383.04;
  }
  const int offset = us ? 0 : 2;
  if (c < low) Raise_PY_Warning(state, -(first_warning + offset));
  if (c > high) Raise_PY_Warning(state, -(first_warning + offset + 1));
}

// Input Data Error 14 (with free water) or 13 (without): no strength below
// the top of a stiff clay layer.
void Report_Cohesion_Error(RunState& state, StiffClayModel model) {
  if (model == StiffClayModel::kFreeWater) {
    Write_Error_Block(
        state, {.kind = ErrorKind::kInputData, .number = 14},
        {"An error was detected in the input data used to compute p-y curves in ",
         "stiff clay with free water.", "",
         "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
         "Solution:  Check and compare the values of shear strength and revise the ",
         "input so that the strength values are correct for the soil type specified.", ""});
    return;
  }
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 13},
      {"An error was detected in the input data.",
       "Problem:  Zero was input for cohesion of stiff clay without free water.", ""},
      [&](OutputFile& file) {
        if (model == StiffClayModel::kNoFreeWater) {
          Write_Lines(file, {"Solution: Please check the values of soil shear strength and revise "
                             "the input data.",
                             ""});
        } else {
          Write_Lines(file,
                      {"Solution:  Please check the values of soil shear strength and revise ",
                       "the input data.", ""});
        }
      });
}

// k at depth x: linear between the layer's top and bottom values, a bottom
// value of 0 or less taking the top value (kept for the rest of the run); the
// default by strength band when the top value asks for it (0 or less with
// free water, exactly 0 with input k). Returns false when the run has failed.
bool Subgrade_K(RunState& state, int layer, StiffClayModel model, StiffClaySoil& soil) {
  SoilProfile& profile = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  if (profile.k_bottom[l] <= 0.0) profile.k_bottom[l] = profile.k_top[l];
  const double top = profile.k_top[l];
  const bool use_default = model == StiffClayModel::kFreeWater ? top <= 0.0 : top == 0.0;
  if (use_default) {
    const bool us = Is_Us_Customary(state.model.options);
    const int band = Strength_Band(soil.c, Band_Thresholds(us, model));
    soil.k = top;
    if (band > 0) {
      const BandValues& table = Default_K_Table(us, state.model.options.b_CyclicLoading, model);
      soil.k = table[static_cast<std::size_t>(band - 1)];
    }
    return true;
  }
  soil.k = fn_Value_in_Layer(state, layer, soil.x, SoilValue::SubgradeK);
  return !Run_Failed(state);
}

}  // namespace

bool Stiff_Clay_Soil(RunState& state, const PYCall& call, StiffClayModel model, int k,
                     const PYStation& station, StiffClaySoil& soil) {
  const bool us = Is_Us_Customary(state.model.options);
  const SoilProfile& profile = state.model.soil;
  soil.x = station.depth;
  soil.p_m = fn_p_Multiplier_at_Depth_X(state, soil.x);
  soil.y_m = fn_y_Multiplier_at_Depth_X(state, soil.x);
  soil.b = Section_Properties_At(state, station.length).width;
  soil.c = fn_c(state, soil.x);
  if (Run_Failed(state)) return false;
  soil.at_interface = state.soil_lookup.b_AtInterface;
  if (k != call.first && soil.c < 1.0e-10) {
    Report_Cohesion_Error(state, model);
    return false;
  }
  // At a layer interface the strength blends two layers and is not judged.
  if (!soil.at_interface) Check_Strength_Range(state, model, soil.c);

  soil.gamma = fn_Gamma_Avg_at_Depth_X(state, soil.x);
  if (Run_Failed(state)) return false;
  soil.eps50 = fn_Eps50_at_Depth_X(state, soil.x);
  if (Run_Failed(state)) return false;
  if (soil.eps50 <= 0.0) {
    const int band = Strength_Band(soil.c, Band_Thresholds(us, model));
    if (band > 0) soil.eps50 = kEps50[static_cast<std::size_t>(band - 1)];
  }
  if (model != StiffClayModel::kNoFreeWater && !Subgrade_K(state, call.layer, model, soil)) {
    return false;
  }

  // The shallow resistance of a deeper layer is taken at the equivalent depth
  // of the layering correction, unless rock lies above or the top layers
  // reach above the pile head.
  soil.z_t = soil.x - profile.XLayerTop[0];
  soil.z = soil.z_t;
  if (call.layer != 1) {
    const auto l = static_cast<std::size_t>(call.layer - 1);
    if (call.below_rock == 0) soil.z = soil.x + profile.EquivalentDepth[l] - profile.XLayerTop[l];
    constexpr double kTolerance = 1.0e-8;
    if (profile.XLayerBottom[0] < -kTolerance || profile.XLayerBottom[1] < -kTolerance) {
      soil.z = soil.z_t;
    }
  }

  const double theta = state.model.loading.batter_slope.effective_slope;
  soil.factor = Sloping_Ground_Factor(Sloping_Ground_Factors(theta), theta,
                                      PY_Direction_Value(state, call, station));
  return true;
}

double fn_As_Stiff_Clay(double r) {
  const double a = ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345;
  return (r > 3.3 || a > 0.6) ? 0.6 : a;
}

double fn_Ac_Stiff_Clay(double r) {
  const double a = ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2;
  return (r > 1.5 || a > 0.3) ? 0.3 : a;
}

void Write_Stiff_Clay_Table(RunState& state, const PYCall& call, int k, const StiffClaySoil& soil,
                            const StiffClayPoints& y, const StiffClayPoints& p,
                            std::string_view name, std::string_view what) {
  const bool us = Is_Us_Customary(state.model.options);
  StiffClayPoints y_printed{};
  StiffClayPoints p_printed{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < y.size(); ++i) {
    y_printed[i] = y[i] * soil.y_m;
    p_printed[i] = p[i] * soil.p_m;
    Print_PY_Row(state, y_printed[i], p_printed[i]);
  }
  std::string line7 = "Line 7:  ";
  if (call.per_direction) line7 += call.direction == 2 ? "(-) " : "(+) ";
  line7 += name;
  line7 += us ? " p-y curve depth (in), " : " p-y curve depth (m), ";
  line7 += "no. p-y points on curve no. ";
  std::string line8 = us ? "): y(in), p(lb/in), for " : "): y(m),  p(kN/m),  for ";
  line8 += what;
  Write_PY_Plot_Curve(state, call, k, line7, line8, y_printed, p_printed);
}

}  // namespace ravok
