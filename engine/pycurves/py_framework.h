// The p-y curve framework: dispatch of every soil layer to its p-y model by
// the layer's type name, p- and y-multipliers, the per-load-case set-up, the
// p-y curves printed at user-specified depths, and equivalent depths of
// layered profiles.
#pragma once

#include <array>

#include "model/limits.h"

namespace ravok {

struct RunState;

// State the p-y models share during a load case.
struct PYState {
  int pass_counter = 0;                                   // p-y passes of group-B layers
  std::array<int, kMaxProfilePoints + 1> layer_marker{};  // per 1-based layer
};

// Equivalent depths of the soil layers for the layering correction.
void Compute_Equivalent_Depths(RunState& state);

// Computes, reports and plots the p-y curves at the depths the user listed.
void Print_PY_Curves_At_Depths(RunState& state);

// Set-up of the p-y models for a load case (before its first solution).
void Set_Up_PY_For_Load_Case(RunState& state);

// New secant moduli for the nodes of layer `layer` (1-based) from the latest
// deflections, by the layer's p-y model. Layers whose code names no model
// are left alone.
void Update_Layer_Soil_Moduli(RunState& state, int layer);

}  // namespace ravok
