/*
 * Adds up the slice areas of the working section by component and turns them into axial capacities
 * and their block of the report. Both fn_Section_Capacity and fn_Cracking_Load start from
 * fn_Section_Areas, so the slice table must be filled before either runs. The cracking load can
 * also be had by itself, and the report takes it as a separate argument instead of reading
 * capacity.Pcr. Compression is positive, so tensile results come out negative.
 */
#include "section/section_capacity.h"

#include "run/run_state.h"
#include "section/section_materials.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Share of f'c that concrete carries under uniform axial compression (ACI
// 318 nominal axial strength).
constexpr double kAxialConcreteFactor = 0.85;

// Slices are numbered from 1, so element 0 stays out of the total.
double Sum(const SliceArray& area) {
  double total = 0.0;
  for (int i = 1; i <= NSlices; ++i) total += area[static_cast<std::size_t>(i)];
  return total;
}

// Sum of steel area x a property of each steel component (yield stress or
// modulus): bars, casing, core walls and H-section.
struct SteelProperty {
  // Callers fill this by position, so the order must match their brace lists; a swap of two
  // doubles would compile unnoticed.
  double bars, casing, core, h;
};
double Steel_Sum(const SectionAreas& a, const SteelProperty& p) {
  return a.bars * p.bars + a.casing * p.casing + a.core_steel * p.core + a.h_steel * p.h;
}

void Put_Force_Line(OutputFile& report, const char* label, double value, const char* unit) {
  Put_Label(report, label);
  Put_Fixed(report, value, 12, 3);
  Put_Text(report, " ");
  Put_Text(report, unit);
  End_Line(report);
}

}  // namespace

SectionAreas fn_Section_Areas(const SliceTable& slices) {
  SectionAreas a;
  a.concrete = Sum(slices.concrete);
  a.core_concrete = Sum(slices.core_concrete);
  a.bars = Sum(slices.bar);
  a.casing = Sum(slices.casing);
  a.core_steel = Sum(slices.core_steel);
  a.h_steel = Sum(slices.HPSliceArea);
  return a;
}

CrackingConcrete fn_Cracking_Concrete(const SectionMaterials& materials) {
  // The law of ordinary bars carries the 7.5 sqrt(f'c) modulus of rupture.
  SectionMaterials m = materials;
  // Changed on a copy, because Set_Concrete_Parameters overwrites its argument and the working
  // section must keep the parameters of its own code.
  m.reinforcement_code = kOrdinaryBars;
  Set_Concrete_Parameters(m);
  return {m.Ec, m.ft, m.eps0, m.epsCrack};
}

double fn_Cracking_Load(const SectionWork& work) {
  if (fn_Is_Steel_Type(work.analysis_type)) return 0.0;
  const SectionAreas a = fn_Section_Areas(work.slices);
  const SectionMaterials& m = work.materials;
  const CrackingConcrete c = fn_Cracking_Concrete(m);
  const double steel = Steel_Sum(a, {m.Es, m.casing_E, m.core_E, m.hp_E});
  // epsCrack is negative, which makes the load tensile; for f'c = 4 ksi it is about -0.000115.
  return (steel + c.Ec * (a.concrete + a.core_concrete)) * c.epsCrack;
}

SectionCapacity fn_Section_Capacity(const SectionWork& work) {
  const SectionAreas a = fn_Section_Areas(work.slices);
  const SectionMaterials& m = work.materials;
  const double steel = Steel_Sum(a, {m.fy, m.casing_Fy, m.core_Fy, m.hp_Fy});
  SectionCapacity capacity;
  capacity.computed = true;
  // With 400 in2 of 4 ksi concrete and 10 in2 of 60 ksi bars, Pn = 0.85 x 4 x 400 + 600 = 1960
  // kips and Nt = -600 kips.
  capacity.Pn = kAxialConcreteFactor * m.fc * (a.concrete + a.core_concrete) + steel;
  capacity.Nt = -steel;
  capacity.Pcr = fn_Cracking_Load(work);
  return capacity;
}

void Report_Axial_Capacities(RunState& state, const SectionCapacity& capacity,
                             double cracking_load) {
  OutputFile& report = state.report;
  const bool steel = fn_Is_Steel_Type(state.section_work.analysis_type);
  const char* unit = state.section_work.b_SI ? "kN" : "kips";
  Put_Blank_Lines(report, 1);
  Put_Line(report, "Axial Structural Capacities:");
  Put_Line(report, "----------------------------");
  Put_Force_Line(report,
                 steel ? "Nom. Axial Structural Capacity = Fy As"
                       : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                 capacity.Pn, unit);
  Put_Force_Line(report, "Nominal Axial Tensile Capacity", capacity.Nt, unit);
  if (!steel) Put_Force_Line(report, "Tensile Load for Cracking of Concrete", cracking_load, unit);
}

}  // namespace ravok
