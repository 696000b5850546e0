// Distributed lateral loads and lateral soil movements at the nodes. A load
// profile (intensity against distance along the pile, piecewise linear, zero
// outside its first and last point) becomes one mean intensity per node over
// the node's tributary length; a soil-movement profile becomes one soil
// displacement per node by linear interpolation.
#pragma once

#include "records/loading.h"

namespace ravok {

struct RunState;

// Integral of the piecewise-linear load profile over [a, b] (force), by the
// trapezoid rule on each part of a segment inside the interval; a repeated
// depth is a step and adds nothing by itself.
double fn_Profile_Integral(const DistributedLoadProfile& profile, double a, double b);
double fn_Profile_Integral(const LrfdLoadProfile& profile, double a, double b);

// Mean intensity (force per length) of the profile over the tributary length
// of a node at distance x on a pile of length `length` with increment h:
// the integral over [max(0, x - h/2), min(L, x + h/2)] divided by h, or by
// h/2 for the head (x = 0) and tip (x = L) nodes.
double fn_Mean_Distributed_Load(const DistributedLoadProfile& profile, double x, double h,
                                double length);
double fn_Mean_Distributed_Load(const LrfdLoadProfile& profile, double x, double h, double length);

// The same with distributed-load profile `profile_index` (0 common, j load
// case j) of the model, on the current node table's h and pile length.
double fn_Distributed_Load_At(const RunState& state, double x, int profile_index);

// The profile of the load case being set up: that of load case
// state.load_case.load_case with "UseDistributedLoading ALL", else profile 0.
int Distributed_Load_Profile_Index(const RunState& state);

// w(i) and its report copy for nodes 1..nNodes from profile `profile_index`.
void Set_Nodal_Distributed_Loads(RunState& state, int profile_index);

// The distributed loads of the load case being set up; with LRFD they are
// cleared here, the factored loads being formed per combination.
void Set_Load_Case_Distributed_Loads(RunState& state);

// Soil movement y_s(i) of nodes 1..count from soil-movement profile
// `profile_index` (0 common, j load case j), which needs 2 or more points;
// marks the soil movements active.
void Apply_Soil_Movement(RunState& state, int count, int profile_index);

// The soil movements of the load case being set up: profile 0 with
// "UseSoilMovement ONE", the load case's profile with "UseSoilMovement ALL",
// each only when it has more than one point; otherwise no movement at any
// node and the movements inactive.
void Apply_Load_Case_Soil_Movement(RunState& state);

}  // namespace ravok
