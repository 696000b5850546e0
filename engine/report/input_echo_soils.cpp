// Echo of the soil and rock layers: the p-y model of each layer, its depths
// and the properties its model reads at the top and the bottom of the layer.
#include <string>

#include "model/rock_types.h"
#include "model/soil_types.h"
#include "records/unit_system.h"
#include "report/input_echo_detail.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Liquefied-sand p-y criteria were calibrated in the upper 6 m of a deposit;
// Warning 354 marks a layer reaching deeper. 6 m is 19.68503937007874 ft.
constexpr double kLiquefiedDepthLimitMeters = 6.0;
// Derived by division and not typed in, so the feet and meter limits cannot drift apart.
constexpr double kLiquefiedDepthLimitFeet = 6.0 / 0.3048;
// Kept as a positive number; Check_Liquefied_Depth changes the sign when it records the warning.
constexpr int kWarningDeepLiquefiedSand = 354;

// Writes one line naming the rock and its material constant mi. A code that Rock_Type_Of does not
// recognize leaves the report unchanged.
void Echo_Rock_Type(OutputFile& report, int code) {
  RockTypeEntry rock;
  if (!Rock_Type_Of(code, rock)) return;
  // An empty name marks a user-defined material. It has no group or name to print, so the line
  // gives its mi alone.
  if (rock.name.empty()) {
    Put_Line(report,
             "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                 std::to_string(rock.mi));
    return;
  }
  Put_Line(report, "   The rock type is (" + std::string(rock.group) + ") " +
                       std::string(rock.name) +
                       ", Hoek-Brown Material Constant mi = " + std::to_string(rock.mi));
}

// Echoes the properties of one layer, numbered from 0. The constructor finds the layer's top and
// bottom soil points once and the methods read from those. It holds references into the run state,
// so it must not outlive that state.
class LayerEcho {
 public:
  // Members are initialized in the order of their declaration. top_ and bottom_ are bound through
  // soil_, so soil_ has to stay declared before them.
  LayerEcho(RunState& state, int layer)
      : state_(state),
        report_(state.report),
        soil_(state.model.soil),
        layer_(layer),
        top_(soil_.point[static_cast<std::size_t>(Top_Point(layer))]),
        bottom_(soil_.point[static_cast<std::size_t>(Bottom_Point(layer))]) {}

  // The value at the top and at the bottom of the layer.
  void Pair(std::string_view label, double SoilPoint::*field, std::string_view unit) {
    // The pointer to member picks the same field from both points, so one call prints a matching
    // pair and the two ends cannot show different properties by mistake.
    Write_Labelled_Number(report_, std::string(label) + " at top of layer", top_.*field, unit);
    Write_Labelled_Number(report_, std::string(label) + " at bottom of layer", bottom_.*field,
                          unit);
  }
  // The counterpart of Pair for values kept in arrays per layer and not in the soil points, which
  // a pointer to a SoilPoint member cannot reach.
  void K_Pair(std::string_view label, std::string_view unit) {
    const auto l = static_cast<std::size_t>(layer_);
    Write_Labelled_Number(report_, std::string(label) + " at top of layer", soil_.k_top[l], unit);
    Write_Labelled_Number(report_, std::string(label) + " at bottom of layer", soil_.k_bottom[l],
                          unit);
  }

  // The strength field serves two purposes: here it is a cohesion in soil strength units, while
  // Rock_Strength echoes the same field as a compressive strength in stress units.
  void Strength() { Pair("   Undrained cohesion", &SoilPoint::strength, Labels().soil_strength); }
  // A zero stands for "not given". One zero at either end is enough for the note, which announces
  // the defaults; nothing is computed or stored here, so the zero itself remains visible above the
  // note.
  void Eps50() {
    Pair("   Epsilon-50", &SoilPoint::eps50, "");
    if (top_.eps50 == 0.0 || bottom_.eps50 == 0.0) {
      Put_Line(report_, "   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    }
  }
  // Follows the rule of Eps50: both values are printed as entered, and a zero at either end adds
  // the note.
  void Subgrade_K() {
    K_Pair("   Subgrade k", Labels().subgrade);
    const auto l = static_cast<std::size_t>(layer_);
    if (soil_.k_top[l] == 0.0 || soil_.k_bottom[l] == 0.0) {
      Put_Line(report_, "   NOTE: Default values for subgrade k will be computed for this layer.");
    }
  }
  void Friction() { Pair("   Friction angle", &SoilPoint::phi, "degrees"); }
  void Rock_Strength() {
    Pair("   Uniaxial compressive strength", &SoilPoint::strength, Labels().stress);
  }
  void Cone() { Pair("   Cone tip resistance", &SoilPoint::cone_tip, Labels().stress); }
  const char* Blow_Label() const {
    return Is_Us_Customary(state_.model.options) ? "blows/ft" : "blows/0.3 m";
  }
  const UnitLabels& Labels() const { return state_.labels; }

  // Each pair is followed by its own note when either end is zero. The order matters to the
  // reader, as the strength and Epsilon-50 notes refer to the blow counts printed first.
  void Hybrid_Liquefied_Sand() {
    Pair("   SPT (N1)60-cs", &SoilPoint::SPT, Blow_Label());
    if (top_.SPT == 0.0 || bottom_.SPT == 0.0) {
      Put_Line(report_,
               "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
    }
    Pair("   Residual Strength", &SoilPoint::residual_strength, Labels().soil_strength);
    if (top_.residual_strength == 0.0 || bottom_.residual_strength == 0.0) {
      Put_Line(report_,
               "   Note:  Residual strength will be computed from SPT (N1)60-cs for this layer.");
    }
    Pair("   Epsilon-50", &SoilPoint::eps50, "");
    if (top_.eps50 == 0.0 || bottom_.eps50 == 0.0) {
      Put_Line(report_, "   Note:  Epsilon-50 will be computed from SPT (N1)60-cs for this layer.");
    }
  }

  // The test type is set per layer and selects the one measured quantity to echo, at both ends of
  // the layer. The default branch is the pressuremeter, which also receives any code other than
  // the three named.
  void Piedmont() {
    switch (soil_.i_PiedmontTestType[static_cast<std::size_t>(layer_)]) {
      case kPiedmontSPT:
        Pair("   SPT N60", &SoilPoint::SPT, Blow_Label());
        break;
      case kPiedmontCPT:
        Cone();
        break;
      case kPiedmontDMT:
        Pair("   Dilatometer modulus", &SoilPoint::dilatometer, Labels().stress);
        break;
      default:
        Pair("   Pressuremeter modulus", &SoilPoint::pressuremeter, Labels().stress);
        break;
    }
  }

  // Reads the rock strength from qu_rock, not from the strength field used for weak rock and
  // limestone. Rock type and GSI are printed once, from the top point, while the other properties
  // are given for both ends.
  void Massive_Rock() {
    Pair("   Uniaxial compressive strength", &SoilPoint::qu_rock, Labels().stress);
    Echo_Rock_Type(report_, top_.rock_type);
    Pair("   Poisson's ratio", &SoilPoint::poisson, "");
    // The reader keeps one GSI per layer (the bottom takes the top's value).
    Write_Labelled_Number(
        report_, "   Option 1: Geologic Strength Index for layer " + std::to_string(layer_ + 1),
        top_.GSI, "");
    // The modulus lines of both options are printed whichever one the input uses, so the reader
    // sees the values of each.
    Pair("   Option 1: Intact rock modulus", &SoilPoint::intact_modulus, Labels().stress);
    Pair("   Option 2: Rock mass modulus", &SoilPoint::rock_mass_modulus, Labels().stress);
  }

  // The (y, p) points of the curves at the top and bottom of a user p-y layer.
  void User_Curves() {
    const bool us = Is_Us_Customary(state_.model.options);
    // Pass 0 writes the curve at the top of the layer and pass 1 the curve at the bottom. Each has
    // its own point count, so the two may differ in length.
    for (int end = 0; end < 2; ++end) {
      const UserPYCurve& curve = soil_.user_curve[static_cast<std::size_t>(
          end == 0 ? Top_Point(layer_) : Bottom_Point(layer_))];
      Write_Labelled_Int(report_,
                         end == 0 ? "   Number of points on p-y curve at top of layer"
                                  : "   Number of points on p-y curve at bottom of layer",
                         curve.nPoints);
      Put_Blank_Lines(report_, 1);
      Put_Line(report_,
               us ? "   y, inches         p, lbs/in   " : "   y, meters          p, kN/m    ");
      Put_Line(report_, "---------------   ---------------");
      // Limits the rows to the size of the curve arrays, although the count line shows nPoints as
      // stored.
      for (int i = 0; i < curve.nPoints && i < kMaxUserCurvePoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Put_Blanks(report_, 3);
        Put_Real_Text(report_, Format_Pair_Cell(curve.y[k]));
        Put_Blanks(report_, 6);
        Put_Real_Text(report_, Format_Pair_Cell(curve.p[k]));
        End_Line(report_);
      }
      Put_Blank_Lines(report_, 1);
    }
  }

  // Chooses the properties that the layer's p-y model reads. The order of the calls in a case is
  // the order in the report, and types that read the same set share a case. A new soil type needs
  // a case here, or its layer is echoed with depths and unit weights only.
  void Properties(int code) {
    switch (code) {
      case kSoftClay:
      case kStiffClayNoWater:
        Strength();
        Eps50();
        break;
      case kSoftClayWithJ:
        Strength();
        Eps50();
        Pair("   p-y J factor", &SoilPoint::J, "");
        break;
      case kStiffClayFreeWater:
      case kStiffClayNoWaterK:
        Strength();
        Eps50();
        Subgrade_K();
        break;
      case kSandReese:
      case kApiSand:
        Friction();
        Subgrade_K();
        break;
      case kHybridLiquefiedSand:
        Hybrid_Liquefied_Sand();
        break;
      case kWeakRock:
        Rock_Strength();
        // Weak rock keeps its initial modulus in the per-layer k arrays, so it is labelled in
        // stress units. K_Pair is called directly because Subgrade_K would add a note on default k
        // values.
        K_Pair("   Initial modulus of rock", Labels().stress);
        Pair("   RQD of rock", &SoilPoint::RQD, "%");
        Pair("   k rm of rock", &SoilPoint::k_rm, "");
        break;
      case kVuggyLimestone:
        Rock_Strength();
        break;
      case kPiedmont:
        Piedmont();
        break;
      case kMassiveRock:
        Massive_Rock();
        break;
      case kLoess:
        Cone();
        break;
      case kCementedSilt:
        Strength();
        Friction();
        Eps50();
        Subgrade_K();
        break;
      case kElasticSubgrade:
        Pair("   Elastic subgrade", &SoilPoint::elastic_subgrade, Labels().subgrade);
        break;
      case kUserPYCurves:
        User_Curves();
        break;
      // Codes not listed above end here as well. The unit weight is printed by Echo_Soil_Layers
      // before this call, so nothing is left to add.
      default:  // liquefied sand reads only the unit weight
        break;
    }
  }

 private:
  RunState& state_;
  OutputFile& report_;
  const SoilProfile& soil_;
  int layer_;
  const SoilPoint& top_;
  const SoilPoint& bottom_;
};

// Warning lines and Warning 354 for a liquefied sand layer reaching deeper
// than 6 m below the ground surface.
void Check_Liquefied_Depth(RunState& state, int layer, int code) {
  // Other soil types have no depth limit, so the call can be made for every layer without a test
  // by the caller.
  if (code != kLiquefiedSand && code != kHybridLiquefiedSand) return;
  const SoilProfile& soil = state.model.soil;
  const bool us = Is_Us_Customary(state.model.options);
  const double limit = us ? kLiquefiedDepthLimitFeet : kLiquefiedDepthLimitMeters;
  // Layer depths count from the top of the pile, but the limit counts from the ground surface.
  // With a layer bottom at 25 ft and the ground at 3 ft, the depth is 22 ft and the warning
  // appears; with a bottom at 21 ft it is 18 ft and does not.
  const double depth = soil.XLayerBottom[static_cast<std::size_t>(layer)] - soil.GroundSurfaceDepth;
  // A layer ending exactly at the limit passes.
  if (depth <= limit) return;
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 1);
  // The text rounds the limit to 19.69 feet, but the test uses the full value, so a depth of
  // 19.688 ft already brings the warning.
  Put_Line(report,
           std::string("   Warning : The depth of this layer is deeper than the recommended "
                       "depth limit ") +
               (us ? "of 19.69 feet" : "of 6 meters"));
  Put_Line(report, "             below the ground surface.");
  Put_Line(report, code == kLiquefiedSand
                       ? "             The liquefied sand criteria were developed from tests at "
                         "shallower depths;"
                       : "             The hybrid liquefied sand model was developed from tests "
                         "at shallower depths;");
  Put_Line(report, "             p-y curves below this depth should be used with caution.");
  // The number is passed with a minus sign, as -354. The call is made once for each layer that is
  // too deep, so several such layers record it several times.
  Record_Warning(state, -kWarningDeepLiquefiedSand);
}

}  // namespace

// Writes the layers from top to bottom of the profile. Depths and unit weights are common to all
// soil types and are printed here; the properties of the model follow from LayerEcho.
void Echo_Soil_Layers(RunState& state) {
  OutputFile& report = state.report;
  const SoilProfile& soil = state.model.soil;
  const UnitLabels& labels = state.labels;
  Write_Heading(report, "Soil and Rock Layering Information");
  Put_Line(report, "The soil profile is modelled using " + std::to_string(soil.i_Number_of_Layers) +
                       " layers");
  // Layers count from 0 in the arrays and from 1 in the report. The loop stops at the array size,
  // while the sentence above gives the number as stored.
  for (int layer = 0; layer < soil.i_Number_of_Layers && layer < kMaxLayers; ++layer) {
    const auto l = static_cast<std::size_t>(layer);
    const int code = soil.i_SoilLayer_py_Type[l];
    const SoilPoint& top = soil.point[static_cast<std::size_t>(Top_Point(layer))];
    const SoilPoint& bottom = soil.point[static_cast<std::size_t>(Bottom_Point(layer))];
    Put_Blank_Lines(report, 1);
    // The layer's code must be one that Soil_Type knows, because the pointer it returns is used
    // directly for the description.
    Put_Line(report, "Layer " + std::to_string(layer + 1) + " is " +
                         std::string(Soil_Type(code)->description));
    Put_Blank_Lines(report, 1);
    Write_Labelled_Number(report, "   Distance from top of pile to top of layer", soil.XLayerTop[l],
                          labels.depth);
    Write_Labelled_Number(report, "   Distance from top of pile to bottom of layer",
                          soil.XLayerBottom[l], labels.depth);
    Write_Labelled_Number(report, "   Effective unit weight at top of layer", top.gamma,
                          labels.unit_weight);
    Write_Labelled_Number(report, "   Effective unit weight at bottom of layer", bottom.gamma,
                          labels.unit_weight);
    LayerEcho(state, layer).Properties(code);
    // Called last so that a depth warning stands directly below the properties of the layer it
    // concerns.
    Check_Liquefied_Depth(state, layer, code);
  }
}

}  // namespace ravok
