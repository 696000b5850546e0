// What the three rock p-y models ("WeakRock", "Vuggy LS", "MassRock") share
// beyond the station values of pycurves/direct_py_curve.h.
#pragma once

namespace ravok {

struct RunState;

// Depth of x below the top of the rock mass that holds layer `layer`
// (1-based): x - XLayerTop(layer) + 1e-8, plus the thicknesses of the
// layers directly above it as long as they are rock ("WeakRock", "Vuggy
// LS", "MassRock"); the walk upward stops at the first other type.
double Depth_Below_Rock_Top(const RunState& state, int layer, double x);

}  // namespace ravok
