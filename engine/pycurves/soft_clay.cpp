// p-y curves of soft clay after Matlock (1970): "SoftClay" with the
// empirical factor J = 0.5, and "SoftClyJ", the API form with J given per
// layer. Both share every equation:
//
//   ultimate resistance (force per length of pile)
//     p_u = min(N_p, 9) c b,  N_p = 3 + gamma' z / c + J z / b
//   reference deflection y50 = 2.5 eps50 b
//   static curve  p = 0.5 p_u (y / y50)^(1/3) up to 8 y50, p_u beyond
//   cyclic curve  the same up to 3 y50, where p_c = 0.72 p_u; beyond it the
//                 resistance holds at p_c below the transition depth x_r and
//                 falls linearly to p_c z / x_r at 15 y50 above it.
//
// Units are internal: in, lb, psi, pci in US customary runs; m, kN, kPa,
// kN/m3 in SI runs.
#include <array>
#include <cmath>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/cube_root.h"
#include "pycurves/py_model.h"
#include "pycurves/py_node_record.h"
#include "pycurves/strength_units.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr int kPrintedPoints = 17;

// p/p_u of the static curve at y = 3 y50, where the cyclic curve caps:
// 0.5 (3)^(1/3); and at y = 1e-5 y50: 0.5 (1e-5)^(1/3).
constexpr double kHalfCubeRootOfThree = 0.7211247851537042;
constexpr double kHalfCubeRootOf1e5 = 0.010772173450159421;

// What distinguishes the two models.
struct SoftClayVariant {
  bool input_J;
  int cohesion_error;         // Input Data Error for c <= 0
  int default_modulus_nan;    // Runtime Error: limiting modulus not a number
  int secant_modulus_nan;     // Runtime Error: secant modulus not a number
  int no_default_eps50;       // run status when c matches no eps50 band
  const char* modulus_model;  // "soft clay" / "API soft clay" in the error texts
};

constexpr SoftClayVariant kMatlock = {false, 12, 33, 34, 237, "soft clay"};
constexpr SoftClayVariant kApiJ = {true, 71, 35, 36, 238, "API soft clay"};

// What the curve of a node needs at every deflection.
struct SoftClayNode {
  double p_m = 1.0;
  double y_m = 1.0;
  double z = 0.0;    // depth below ground (or equivalent depth)
  double x_r = 0.0;  // transition depth of the cyclic curve
  double p_u = 0.0;
  double p_c = 0.0;  // p at 3 y50, where the cyclic curve leaves the static one
  double y50 = 0.0;
  double Es0 = 0.0;  // limiting modulus for very small deflections
  bool cyclic = false;
};

// The curve at one station.
struct SoftClayCurve : SoftClayNode {
  double b = 0.0;      // pile width
  double c = 0.0;      // undrained shear strength
  double gamma = 0.0;  // mean effective unit weight above the station
  double J = 0.5;
  double eps50 = 0.0;
  double Np_flat = 0.0;  // bearing factor on flat ground
  double factor = 1.0;   // sloping-ground factor of this direction
};

// p(y) in force per length, y >= 0 without multipliers.
double Soft_Clay_Resistance(const SoftClayNode& curve, double y) {
  const double y50 = curve.y50;
  if (y < 1.0e-5 * y50) return curve.Es0 * y;
  if (y <= 3.0 * y50 || (!curve.cyclic && y <= 8.0 * y50)) {
    return 0.5 * curve.p_u * Cube_Root(y / y50);
  }
  if (!curve.cyclic) return curve.p_u;
  if (curve.z >= curve.x_r) return curve.p_c;
  const double p_r = curve.p_c * curve.z / curve.x_r;
  if (y <= 15.0 * y50) return curve.p_c + (y - 3.0 * y50) * (p_r - curve.p_c) / (12.0 * y50);
  return p_r;
}

// Matlock's recommended eps50 for a given c, used when none was input; the
// bands end at c of 500, 1000 and 4000 psf (psi in US runs, kPa in SI runs).
double Default_Eps50(double c, bool us) {
  if (c < (us ? Psf_In_Psi(500.0) : Psf_In_KPa(500.0))) return 0.02;
  if (c < (us ? Psf_In_Psi(1000.0) : Psf_In_KPa(1000.0))) return 0.01;
  if (c < (us ? Psf_In_Psi(4000.0) : Psf_In_KPa(4000.0))) return 0.005;
  return 0.004;
}

void Report_Cohesion_Error(RunState& state, const SoftClayVariant& variant) {
  if (!variant.input_J) {
    const char* intro[] = {
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a "};
    const char* tail[] = {"",
                          "Problem:  A negative or zero value of cohesion was input for a soft "
                          "clay soil.",
                          "",
                          "Solution:  Please check the depth values for soil layering and soil "
                          "shear ",
                          "strength values and revise the input data.",
                          ""};
    Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 12}, {intro[0], intro[1]},
                      [&](OutputFile& file) {
                        Put_Line(file, &file == &state.messages
                                           ? "p-y curve using the Matlock soft clay criteria."
                                           : "p-y curve using the soft clay criteria.");
                        for (const char* line : tail) Put_Line(file, line);
                      });
    return;
  }
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 71},
      {"An error was detected that is related to an incompatibility between the input ",
       "data defining soil layering and soil shear strength values when computing a ",
       "p-y curve using the API soft clay criteria.",
       "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
       "Solution: Please compare the depth values for soil layering and soil shear ",
       "          strength values and revise the input data.", ""});
}

void Report_Modulus_Nan(RunState& state, const SoftClayVariant& variant, int error, int node) {
  const bool secant = error == variant.secant_modulus_nan;
  const std::string text = std::string(secant ? "The computed value" : "The default value") +
                           " of soil modulus computed in " + variant.modulus_model +
                           " is not-a-number for node number " + std::to_string(node);
  const std::string_view advice =
      "This problem is usually due to a required soil property or a y-multiplier equal to zero.";
  if (error == 36) {
    // "No 36." is the system's own heading for this error, kept as it is.
    Write_Lines(state.report, {"**** Runtime Error No 36. ****", "", text, "", advice});
    Stop_With_Runtime_Error(state, error);
    return;
  }
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime, .number = error, .files = BlockFiles::kReport},
                    {text, "", advice});
}

// Soil values, checks and curve parameters at station k. Returns false when
// the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, const SoftClayVariant& variant, int k,
                 const PYStation& station, SoftClayCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const SoilProfile& soil = state.model.soil;
  const double x = station.depth;

  curve.b = Section_Properties_At(state, station.length).width;
  curve.c = fn_c(state, x);
  if (Run_Failed(state)) return false;
  const bool at_interface = state.soil_lookup.b_AtInterface;
  curve.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  if (variant.input_J) {
    curve.J = fn_J_at_Depth_X(state, x);
    if (Run_Failed(state)) return false;
  }
  curve.p_m = fn_p_Multiplier_at_Depth_X(state, x);
  curve.y_m = fn_y_Multiplier_at_Depth_X(state, x);
  curve.eps50 = fn_Eps50_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;

  const double c = curve.c;
  if (curve.eps50 <= 0.0) {
    if (std::isnan(c)) {
      // No band of the default applies; the run stops without a message.
      state.i_Error_Code = variant.no_default_eps50;
      return false;
    }
    curve.eps50 = Default_Eps50(c, us);
  }
  // Strengths above 1250 psf (59.85 kPa) are not those of a soft clay. At a
  // layer interface the strength is a blend of two layers and is not judged.
  if (!at_interface) {
    if (us && c > Psf_In_Psi(1250.0)) Raise_PY_Warning(state, -3041);
    if (!us && c > Psf_In_KPa(1250.0)) Raise_PY_Warning(state, -3042);
  }
  if (k != call.first && c < 1.0e-10) {
    Report_Cohesion_Error(state, variant);
    return false;
  }
  curve.cyclic = state.model.options.b_CyclicLoading;
  curve.y50 = 2.5 * curve.eps50 * curve.b;
  if (c < 1.0e-10) {
    // A clay without strength (allowed only at the top of its layer) offers
    // no lateral resistance there: p_u = 0 and Es = 0, rather than the
    // undefined gamma' z / c of the bearing factor.
    curve.Np_flat = 0.0;
    curve.x_r = 2.5 * curve.b;
    curve.factor = 1.0;
    curve.p_u = 0.0;
    curve.p_c = 0.0;
    curve.Es0 = 0.0;
    return true;
  }

  const double b = curve.b;
  curve.x_r = 6.0 * b * c / (curve.gamma * b + curve.J * c);
  if (curve.x_r < 2.5 * b) curve.x_r = 2.5 * b;

  // Depth that enters N_p: below the ground surface, or in a deeper layer
  // the equivalent depth of the layering correction, unless rock lies above
  // or the top layers reach above the pile head.
  const double ground = soil.XLayerTop[0];
  curve.z = x - ground;
  if (call.layer != 1) {
    const auto l = static_cast<std::size_t>(call.layer - 1);
    if (call.below_rock == 0) curve.z = x + soil.EquivalentDepth[l] - soil.XLayerTop[l];
    const double tolerance = us ? 1.0e-8 : 2.54e-10;
    if (soil.XLayerBottom[0] < -tolerance || soil.XLayerBottom[1] < -tolerance) {
      curve.z = x - ground;
    }
  }
  curve.Np_flat = 3.0 + curve.gamma * curve.z / c + curve.J * curve.z / b;

  const double theta = state.model.loading.batter_slope.effective_slope;
  const SlopeFactors factors = Sloping_Ground_Factors(theta);
  curve.factor = Sloping_Ground_Factor(factors, theta, PY_Direction_Value(state, call, station));
  const double Np = std::fabs(theta) > 1.0e-20 ? curve.Np_flat * curve.factor : curve.Np_flat;
  curve.p_u = Np >= 9.0 ? 9.0 * c * b : Np * c * b;
  curve.p_c = kHalfCubeRootOfThree * curve.p_u;
  // Limiting modulus for very small deflections (y' below 1e-5 y50):
  // p(1e-5 y50) / (3e-5 y50) with p/pu = 0.5 (1e-5)^(1/3) = 0.010772..., a
  // third of the curve's secant at that deflection, a deliberate softening
  // of the first solutions and of the deep nodes. p_u / y50 is a modulus in
  // consistent units (lb/in^2 or kN/m^2), so both unit systems use the same
  // expression.
  curve.Es0 = curve.p_u * kHalfCubeRootOf1e5 / (curve.y50 * (3.0 * 1.0e-5));
  return true;
}

// Multiples of y50 at which a printed curve is tabulated.
std::array<double, kPrintedPoints> Printed_Multiples(const SoftClayVariant& variant, bool cyclic) {
  std::array<double, kPrintedPoints> m{};
  if (!cyclic) {
    for (int k = 1; k <= 14; ++k) m[static_cast<std::size_t>(k)] = std::pow(2.0 * k / 15.0, 3);
    m[15] = 8.0;
    m[16] = 8.5;
  } else if (!variant.input_J) {
    for (int k = 1; k <= 13; ++k) m[static_cast<std::size_t>(k)] = 3.0 * std::pow(k / 14.0, 3);
    m[14] = 3.0;
    m[15] = 15.0;
    m[16] = 16.0;
  } else {
    m = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  }
  return m;
}

void Write_Matlock_Values(RunState& state, const SoftClayCurve& curve, const SlopeFactors& factors,
                          bool many_cycles) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  Write_PY_Diameter(state, curve.b);
  Write_PY_Value(state, "Average effective unit weight", curve.gamma, 5,
                 us ? units.subgrade : units.unit_weight);
  if (us)
    Write_PY_Value(state, "Average effective unit weight", curve.gamma * kCubicInchesPerCubicFoot,
                   5, units.unit_weight);
  Write_PY_Value(state, "Undrained cohesion", curve.c, 3, us ? units.stress : units.soil_strength);
  if (us)
    Write_PY_Value(state, "Undrained cohesion", curve.c * kSquareInchesPerSquareFoot, 3,
                   units.soil_strength);
  Write_PY_Value(state, "Epsilon_50", curve.eps50, 4);
  Write_PY_Value(state, "J (default value)", curve.J, 4);
  Write_PY_Value(state, "Transition depth Xr", Report_Depth(state, curve.x_r), 3, units.depth);
  Write_PY_Value(state, "Static pu_s for flat ground", curve.c * curve.b * curve.Np_flat, 3,
                 units.line_load);
  Write_PY_Value(state, "Static pu_d for flat ground", 9.0 * curve.c * curve.b, 3, units.line_load);
  Write_PY_Value(state, "y_50", curve.y50, 5, units.length);
  Write_PY_Value(state, "p-multiplier", curve.p_m, 3);
  Write_PY_Value(state, "y-multiplier", curve.y_m, 3);
  if (many_cycles) {
    Write_PY_Value(state, "Number of cycles of loading", state.model.options.NumberOfCycles, 0,
                   "cycles");
  }
  Write_PY_Value(state, "Positive-y Sloping Ground Factor", factors.positive_y, 3);
  Write_PY_Value(state, "Negative-y Sloping Ground Factor", factors.negative_y, 3);
  Write_PY_Value(state, "Sloping Ground Factor", curve.factor, 3);
  Write_PY_Value(state, "Positive-y, static pu", curve.p_u, 3, units.line_load);
  if (many_cycles) Write_PY_Value(state, "Positive-y, cyclic pu", curve.p_c, 3, units.line_load);
}

void Write_Api_Values(RunState& state, const SoftClayCurve& curve, const SlopeFactors& factors,
                      bool many_cycles) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  Write_PY_Diameter(state, curve.b);
  Write_PY_Value(state, "Average effective unit weight",
                 us ? curve.gamma * kCubicInchesPerCubicFoot : curve.gamma, 5, units.unit_weight);
  Write_PY_Value(state, "Undrained cohesion", us ? curve.c * kSquareInchesPerSquareFoot : curve.c,
                 3, units.soil_strength);
  Write_PY_Value(state, "Epsilon_50", curve.eps50, 3);
  Write_PY_Value(state, "J parameter", curve.J, 3);
  Write_PY_Value(state, "pu_s", curve.c * curve.b * curve.Np_flat, 3, units.line_load);
  Write_PY_Value(state, "pu_d", 9.0 * curve.c * curve.b, 3, units.line_load);
  Write_PY_Value(state, "y_50", curve.y50, 3, units.length);
  Write_PY_Value(state, "p-multiplier", curve.p_m, 3);
  Write_PY_Value(state, "y-multiplier", curve.y_m, 3);
  if (many_cycles) {
    Write_PY_Int(state, "Number of cycles of loading", state.model.options.NumberOfCycles,
                 "cycles");
  }
  Write_PY_Value(state, "Positive-y Sloping Ground Factor", factors.positive_y, 3);
  Write_PY_Value(state, "Negative-y Sloping Ground Factor", factors.negative_y, 3);
  Write_PY_Value(state, "Sloping Ground Factor", curve.factor, 3);
  Write_PY_Value(state, "pu_static", curve.p_u, 3, units.line_load);
  if (many_cycles) Write_PY_Value(state, "pu_cyclic", curve.p_c, 3, units.line_load);
}

// Report block and plot records of the curve at printed depth k.
void Print_Curve(RunState& state, const PYCall& call, const SoftClayVariant& variant, int k,
                 const SoftClayCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const bool many_cycles = state.model.options.NumberOfCycles >= 2;
  const std::string title = std::string("p-y Curve Computed Using the Soft Clay Criteria") +
                            (variant.input_J ? " with J" : "") +
                            (many_cycles ? " for Cyclic Loading" : " for Static Loading");
  Write_PY_Title(state, title);
  Write_PY_Depth_Lines(state, call, state.py.printed_depth[static_cast<std::size_t>(k)]);
  Write_PY_Slope_Lines(state, call, curve.z);
  const double theta = state.model.loading.batter_slope.effective_slope;
  const SlopeFactors factors = Sloping_Ground_Factors(theta);
  if (variant.input_J) {
    Write_Api_Values(state, curve, factors, many_cycles);
  } else {
    Write_Matlock_Values(state, curve, factors, many_cycles);
  }

  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  const std::array<double, kPrintedPoints> multiples = Printed_Multiples(variant, curve.cyclic);
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < multiples.size(); ++i) {
    const double deflection = multiples[i] * curve.y50;
    y[i] = deflection * curve.y_m;
    p[i] = Soft_Clay_Resistance(curve, deflection) * curve.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }

  std::string line7 = "Line 7:  ";
  if (call.per_direction) line7 += call.direction == 2 ? "(-) " : "(+) ";
  line7 += variant.input_J ? "API soft clay" : "Soft clay";
  line7 += us ? " p-y curve depth (in), " : " p-y curve depth (m), ";
  line7 += variant.input_J && !call.per_direction ? "no. points on p-y curve no. "
                                                  : "no. p-y points on curve no. ";
  std::string line8 = us ? "): y(in), p(lb/in), for " : "): y(m),  p(kN/m),  for ";
  line8 += variant.modulus_model;
  Write_PY_Plot_Curve(state, call, k, line7, line8, y, p);
}

// The secant modulus of node k from its curve. Returns false when the run
// has failed.
bool Set_Soft_Clay_Modulus(RunState& state, const SoftClayVariant& variant, int k,
                           const PYStation& station, const SoftClayNode& curve) {
  const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
  if (y < 1.0e-5 * curve.y50) {
    if (std::isnan(curve.Es0)) {
      Report_Modulus_Nan(state, variant, variant.default_modulus_nan, k);
      return false;
    }
    Store_Secant_Modulus(state, k, curve.Es0);
    return true;
  }
  const double Es = Soft_Clay_Resistance(curve, y) * curve.p_m / (curve.y_m * y);
  if (std::isnan(Es)) {
    Report_Modulus_Nan(state, variant, variant.secant_modulus_nan, k);
    return false;
  }
  Store_Secant_Modulus(state, k, Es);
  return true;
}

void Soft_Clay(RunState& state, const PYCall& call, const SoftClayVariant& variant) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      SoftClayCurve curve;
      if (!Build_Curve(state, call, variant, k, PY_Station(state, call, k), curve)) return;
      Print_Curve(state, call, variant, k, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<SoftClayNode>(
      state, call,
      [&variant](RunState& s, const PYCall& c, int k, const PYStation& station,
                 SoftClayNode& node) {
        SoftClayCurve curve;
        if (!Build_Curve(s, c, variant, k, station, curve)) return false;
        node = curve;
        return true;
      },
      [&variant](RunState& s, int k, const PYStation& station, const SoftClayNode& node) {
        return Set_Soft_Clay_Modulus(s, variant, k, station, node);
      });
}

}  // namespace

void PY_Soft_Clay_Matlock(RunState& state, const PYCall& call) { Soft_Clay(state, call, kMatlock); }

void PY_Soft_Clay_API_J(RunState& state, const PYCall& call) { Soft_Clay(state, call, kApiJ); }

}  // namespace ravok
