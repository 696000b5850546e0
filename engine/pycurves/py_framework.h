// The p-y curve framework: equivalent depths of layered profiles and the p-y
// curves printed at user-specified depths.
#pragma once

namespace ravok {

struct RunState;

// Equivalent depths of the soil layers for the layering correction.
void Compute_Equivalent_Depths(RunState& state);

// Computes, reports and plots the p-y curves at the depths the user listed.
void Print_PY_Curves_At_Depths(RunState& state);

}  // namespace ravok
