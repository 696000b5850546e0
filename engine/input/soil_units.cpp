// Conversion of the soil profile from US customary input units to the
// internal units of the analysis (inches, pounds per square inch, pounds per
// cubic inch). Values already in internal units (k and the elastic subgrade
// modulus in pci; the residual strength of hybrid liquefied sand, which
// that model converts from psf itself, like the strength it computes from
// the blow count; rock strengths and moduli, cone tip resistance, dilatometer
// and pressuremeter moduli in psi; y in inches and p in lb/in of user curves)
// and values without unit (eps50, J, friction angle, RQD, k_rm, GSI, Poisson's
// ratio, blow counts) are left as read.
#include "input/input_units.h"
#include "records/soil_profile.h"
#include "records/unit_system.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Weak rock and vuggy limestone keep their uniaxial compressive strength,
// read in psi, in the strength slot that the clays fill in psf.
bool Strength_In_Psi(int type) { return type == kWeakRock || type == kVuggyLimestone; }

}  // namespace

void Convert_Soil_To_Internal_Units(RunState& state) {
  if (!Is_Us_Customary(state.model.options)) return;
  SoilProfile& soil = state.model.soil;
  for (int layer = 0; layer < soil.i_Number_of_Layers; ++layer) {
    soil.XLayerTop[layer] *= kInchesPerFoot;
    soil.XLayerBottom[layer] *= kInchesPerFoot;
    const int type = soil.i_SoilLayer_py_Type[layer];
    for (int index : {Top_Point(layer), Bottom_Point(layer)}) {
      SoilPoint& pt = soil.point[index];
      pt.depth *= kInchesPerFoot;
      if (!Strength_In_Psi(type)) pt.strength /= kSquareInchesPerSquareFoot;
      pt.gamma /= kCubicInchesPerCubicFoot;
      if (type == kUserPYCurves) soil.user_curve[index].depth *= kInchesPerFoot;
    }
  }
  soil.GroundSurfaceDepth *= kInchesPerFoot;
}

}  // namespace ravok
