// Moment-curvature tables of the sections that are not sliced: elastic piles
// (constant bending stiffness), elastic piles with a specified moment
// capacity (elastic-perfectly plastic in bending) and piles whose nonlinear
// moment-stiffness curves the user gives. Each builder fills the section's
// rows of the shared MEITable, so that the pile solution looks every section
// up the same way, and writes the section's report lines and plot records.
#pragma once

#include <string_view>

#include "records/mei_table.h"
#include "records/pile_section.h"

namespace ravok {

struct RunState;

// Kind 11: for every thrust of the run, 150 points on the straight line
// M = EI phi at curvatures 10, 20, ..., 1500, with EI = E I at the top of
// the section. An elastic section has no moment capacity: 0 is stored.
void Build_Elastic_Section(RunState& state, int section);

// Kind 12: for every thrust of the run, the elastic-perfectly plastic curve
// of EI = E I and Mp = the capacity at the top (100 elastic points up to the
// yield curvature Mp / EI, then 50 points of M ~ Mp to 11 times it); the
// plastic moment of every node of the section; the nodal values in the
// runtime message file.
void Build_Elastic_Plastic_Section(RunState& state, int section);

// Kind 13 (and -13): the user's curves, one per thrust given with the
// section, refined to up to 150 points by linear interpolation of M and EI
// between the input points. The section's thrusts replace the run's thrust
// list of the tables (ascending).
void Build_User_Defined_Section(RunState& state, int section);

// Plastic moment at distance x along the pile within an elastic-plastic
// section: linear between the capacities at its top and bottom (moment units
// of the input: in-lb or kN-m).
double fn_Plastic_Moment_At(const PileSection& section, double x);

// Shear capacity at distance x along the pile within an elastic-plastic
// section: linear between the capacities at its top and bottom (lb or kN).
double fn_Shear_Capacity_At(const PileSection& section, double x);

// Elastic bending stiffness at distance x within an elastic or
// elastic-plastic section, from its shape and its top and bottom dimensions
// (lb-in^2 or kN-m^2): rectangle E b h^3 / 12, solid circle E pi D^4 / 64,
// pipe E pi (D^4 - (D - 2t)^4) / 64 with b, h, D, t linear along the
// section; embedded pole E I linear between top and bottom; the H and AISC
// shapes E I of the top.
double fn_Elastic_Node_Stiffness(const PileSection& section, double x);

// Plot records of one section's moment-curvature rows: the Line 3 count,
// then per thrust t = 1..count the Line 4 record (points, thrust, capacity)
// and one Line 5 record per point. Values are those of the table (kip
// units in US customary runs; the stored capacity, held in in-lb, is written
// in in-kips).
enum class Line4Numbers { kNone, kSection, kSectionAndThrust };
struct MEIPlotLabels {
  std::string_view line3;  // the whole Line 3 label
  std::string_view line4;  // Line 4 label, numbers appended as `line4_numbers` says
  Line4Numbers line4_numbers = Line4Numbers::kNone;
  std::string_view line5;       // Line 5 label up to and including "Sect#="
  std::string_view point_name;  // "CurvPnt#=" or "Pnt#="
};
void Write_MEI_Plot_Records(RunState& state, int section, int thrust_count,
                            const MEIPlotLabels& labels);

}  // namespace ravok
