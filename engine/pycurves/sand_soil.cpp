// Soil values, default k and ultimate resistances shared by the two sand p-y
// models. The wedge and flow-around resistances are those of Reese, Cox and
// Koop (1974); on sloping ground the active coefficient is the Rankine value
// for a sloping backfill and the passive and at-rest terms of the wedge are
// scaled by the slope factors D and (1 + E).
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/sand_soil.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

constexpr double kPi = std::numbers::pi;

// Runtime Error 13: a default k asked for outside US customary and SI units,
// where the correlation has no constants.
void Report_Default_k_Without_Units(RunState& state) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = 13, .blank_lines_before = 2},
      {"Problem:  Generic units have been selected for use in computations in      ",
       "combination with default values of k for a layer classified as API sand    ",
       "criteria. This combination of data cannot be used because Ravok cannot     ",
       "compute default values of subgrade modulus in generic units.               ", "",
       "Solution:  You must select either US customary for SI units for the        ",
       "units of computation to use a default value for subgrade subgrade modulus  ",
       "for the API sand criteria or enter an appropriate proper value by entering ",
       "a non-zero for k."});
}

}  // namespace

double fn_k_Default_Sand(RunState& state, double phi, double gamma) {
  const int units = state.model.options.IUNITS;
  if (units != 1 && units != 2) {
    Report_Default_k_Without_Units(state);
    return 0.0;
  }
  // The correlation is a curve fit in degrees and lb/in^3: linear through
  // the origin below 27.6423 degrees (ending at the fit's value there), a
  // polynomial up to 45 degrees, and constant (the fit's value at 45 degrees)
  // above. Sand above the water table is recognised by its unit weight:
  // above 0.045 lb/in^3 (77.8 pcf) the soil is taken as moist, not buoyant.
  const double deg = phi * 180.0 / kPi;
  const bool above_water = units == 1 ? gamma > 0.045 : gamma > 12.225;
  double k = 0.0;
  if (deg < 27.6423) {
    k = deg * (above_water ? 10.206780684071944 : 10.206825192482938) / 27.6423;
  } else if (deg <= 45.0) {
    k = above_water ? (0.4168 * deg - 8.1254) * deg - 83.664
                    : ((0.0166 * deg - 1.55262) * deg + 58.42955) * deg - 769.18353;
  } else {
    k = above_water ? 394.71299999999997 : 228.76571999999987;
  }
  // kN/m^3 per lb/in^3.
  return units == 1 ? k : k * 271.4471378;
}

double Sand_Wedge_Depth(const RunState& state, const PYCall& call, double x) {
  const SoilProfile& soil = state.model.soil;
  const double true_depth = x - soil.XLayerTop[0];
  if (call.layer == 1) return true_depth;
  // Top layers reaching above the pile head leave no meaningful equivalent
  // depth: the true depth is used.
  constexpr double kAboveHead = -1.0e-8;
  if (soil.XLayerBottom[0] < kAboveHead || soil.XLayerBottom[1] < kAboveHead) return true_depth;
  if (call.below_rock != 0) return true_depth;
  const auto l = static_cast<std::size_t>(call.layer - 1);
  return soil.EquivalentDepth[l] + x - soil.XLayerTop[l];
}

void Set_Earth_Pressures(SandSoil& soil) {
  const double quarter_pi = kPi / 4.0;
  soil.alpha = soil.phi / 2.0;
  soil.beta = quarter_pi + soil.phi / 2.0;
  soil.Ka = std::pow(std::tan(quarter_pi - soil.phi / 2.0), 2);
  soil.Kp = std::pow(std::tan(soil.beta), 2);
  const double c = std::cos(std::fabs(soil.theta));
  soil.D2 = c * c - std::pow(std::cos(soil.phi), 2);
  if (std::fabs(soil.theta) <= 1.0e-10) {
    soil.Ka_s = soil.Ka;
  } else {
    const double root = std::sqrt(soil.D2);
    soil.Ka_s = c * (c - root) / (c + root);
  }
}

bool Look_Up_Sand(RunState& state, const PYCall& call, const PYStation& station, SandSoil& soil) {
  SoilProfile& profile = state.model.soil;
  const double x = station.depth;
  soil.x = x;
  soil.z_t = x - profile.XLayerTop[0];
  soil.b = Section_Properties_At(state, station.length).width;
  soil.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  soil.phi_deg = fn_Phi_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  soil.phi = soil.phi_deg * kPi / 180.0;
  soil.p_m = fn_p_Multiplier_at_Depth_X(state, x);
  soil.y_m = fn_y_Multiplier_at_Depth_X(state, x);

  const auto l = static_cast<std::size_t>(call.layer - 1);
  if (profile.k_top[l] <= 0.0) {
    // No k at the layer top asks for the default throughout the layer.
    profile.k_top[l] = 0.0;
    profile.k_bottom[l] = 0.0;
    soil.default_k = true;
    soil.k = fn_k_Default_Sand(state, soil.phi, soil.gamma);
  } else {
    soil.k = fn_Value_in_Layer(state, call.layer, x, SoilValue::SubgradeK);
  }
  if (Run_Failed(state)) return false;

  soil.theta = state.model.loading.batter_slope.effective_slope;
  soil.z = Sand_Wedge_Depth(state, call, x);
  Set_Earth_Pressures(soil);
  return true;
}

double Sand_Wedge_Bracket(const SandSoil& s, double D, double E) {
  const double tan_phi = std::tan(s.phi);
  const double tan_a = std::tan(s.alpha);
  const double tan_b = std::tan(s.beta);
  const double tan_bp = std::tan(s.beta - s.phi);
  const double sin_b = std::sin(s.beta);
  const double z = s.z;
  return tan_b / tan_bp * (z * tan_a * tan_b * D + s.b) * D - s.Ka_s * s.b +
         (1.0 + E) * kSandK0 * z * tan_phi * sin_b / (std::cos(s.alpha) * tan_bp) +
         (1.0 + E) * kSandK0 * z * tan_b * (tan_phi * sin_b - tan_a);
}

namespace {

// The wedge of Reese et al. (1974) with its passive terms scaled by D and
// its at-rest terms by (1 + E); D = 1, E = 0 on flat ground.
double Wedge_Resistance(const SandSoil& s, double D, double E) {
  return s.gamma * s.z * Sand_Wedge_Bracket(s, D, E);
}

constexpr std::array<double, 10> kRatio = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr std::array<double, 10> kAStatic = {2.83, 2.48, 2.11, 1.76, 1.48,
                                             1.23, 1.06, 0.9,  0.88, 0.88};
constexpr std::array<double, 10> kBStatic = {2.14, 1.83, 1.54, 1.27, 1.05,
                                             0.86, 0.71, 0.53, 0.5,  0.5};
constexpr std::array<double, 10> kACyclic = {0.75, 0.93, 1.07, 1.11, 1.03,
                                             0.98, 0.94, 0.9,  0.88, 0.88};
constexpr std::array<double, 10> kBCyclic = {0.53, 0.72, 0.83, 0.86, 0.82,
                                             0.77, 0.7,  0.55, 0.55, 0.55};

double Interpolate_Coefficient(const std::array<double, 10>& table, double ratio) {
  if (ratio >= kRatio.back()) return table.back();
  std::size_t j = 1;
  while (j + 1 < kRatio.size() && ratio > kRatio[j]) ++j;
  const double fraction = (ratio - kRatio[j - 1]) / (kRatio[j] - kRatio[j - 1]);
  return table[j - 1] + fraction * (table[j] - table[j - 1]);
}

}  // namespace

double fn_Reese_Sand_A(double ratio, bool cyclic) {
  return Interpolate_Coefficient(cyclic ? kACyclic : kAStatic, ratio);
}

double fn_Reese_Sand_B(double ratio, bool cyclic) {
  return Interpolate_Coefficient(cyclic ? kBCyclic : kBStatic, ratio);
}

double Sand_Wedge_Flat(const SandSoil& s) { return Wedge_Resistance(s, 1.0, 0.0); }

double Sand_Slope_f(const SandSoil& s, double d, bool zero_pushes_downhill) {
  const double t = std::tan(std::fabs(s.theta)) * std::tan(s.beta);
  if (zero_pushes_downhill && std::fabs(d) <= 1.0e-14) return 1.0 + t;
  const bool d_positive = d > 1.0e-14;
  const bool theta_positive = s.theta > 1.0e-14;
  return d_positive == theta_positive ? 1.0 + t : 1.0 - t;
}

double Sand_Wedge_Sloping(const SandSoil& s, double f) {
  const double t = std::tan(std::fabs(s.theta)) * std::tan(s.beta);
  if (f <= 1.0) return Wedge_Resistance(s, (1.0 + t) / f, 3.0 * t / ((1.0 + t) * f));
  // Downhill: D = 1 / (1 + t) and 1 + E = 4u^3 - 3u^2 + 1 with u = t / (1 + t).
  const double u = t / f;
  return Wedge_Resistance(s, 1.0 / f, (4.0 * u - 3.0) * u * u);
}

double Sand_Flow_Resistance(const SandSoil& s) {
  const double tan_b = std::tan(s.beta);
  return s.b * s.gamma * s.z_t *
         (kSandK0 * std::tan(s.phi) * std::pow(tan_b, 4) + s.Ka * (std::pow(tan_b, 8) - 1.0));
}

void Write_Steep_Slope_Note(const RunState& state, OutputFile& file, int layer, double phi_deg,
                            bool reese_wording) {
  const double slope = state.model.loading.batter_slope.ground_slope_degrees;
  if (!(phi_deg < slope)) return;
  const std::string number = std::to_string(layer);
  Put_Text(file, reese_wording
                     ? "In this case, the ground slope angle for layer " + number + " is "
                     : "In this case, for layer " + number + " the ground slope angle is ");
  Put_Real_Text(file, Format_Fixed(slope, 0, 2));
  Put_Line(file, " degrees ");
  Put_Text(file, reese_wording ? "and is greater than the sand's friction angle of "
                               : "and is greater than the friction angle of ");
  Put_Real_Text(file, Format_Fixed(phi_deg, 0, 2));
  Put_Line(file, " degrees. ");
  Put_Blank_Lines(file, 1);
  Put_Line(file, reese_wording
                     ? "The friction angle of this sand must be higher than the ground slope angle."
                     : "The friction angle of this soil must be higher than the ground slope "
                       "angle in order to run.");
}

}  // namespace ravok
