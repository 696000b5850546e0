// The report table of the layering correction: per layer its top below the
// pile head, its equivalent depth below the ground surface, whether it is of
// the type of the layer above, whether it is (or lies below) rock, and the
// integrals F0 and F1 of ultimate resistance.
#include <string_view>

#include "pycurves/equivalent_depths.h"
#include "pycurves/py_model.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

// Prints one row per layer from values worked out beforehand: the depths come from the soil
// profile in `state`, the flags and integrals from `table`, so both must be filled before the
// call. Nothing is recomputed here.
void Write_Layering_Table(RunState& state, const LayeringTable& table) {
  OutputFile& report = state.report;
  const SoilProfile& soil = state.model.soil;
  const bool us = Is_Us_Customary(state.model.options);
  Write_Heading(report, "Layering Correction Equivalent Depths of Soil & Rock Layers");
  // The rows below must match these columns: 5 characters for the layer number, then six cells of
  // 12, 77 in all.
  Write_Lines(report,
              {"         Top of    Equivalent                                                ",
               "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
               "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
               " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
               us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                  : "         meters      meters       Above    Rock Layer      kN          kN    ",
               "-----  ----------  ----------  ----------  ----------  ----------  ----------"});
  const int layers = soil.i_Number_of_Layers;
  for (int layer = 1; layer <= layers; ++layer) {
    const auto l = static_cast<std::size_t>(layer - 1);
    Put_Int(report, layer, 5);
    // The two depths have different zero points. With the ground surface 2 ft below the pile head,
    // a layer top printed as 10 ft has a true depth of 8 ft, and that is the figure to compare
    // with its equivalent depth.
    Write_Number(report, Report_Depth(state, soil.XLayerTop[l]), 12);
    Write_Number(report, Report_Depth(state, soil.EquivalentDepth[l]), 12);
    // The top layer is tested first because it has no layer above to compare with, so its
    // `same_type` entry is not read.
    const std::string_view same = layer == 1           ? "    N.A.  "
                                  : table.same_type[l] ? "    Yes   "
                                                       : "    No    ";
    Write_Text_Cell(report, same, 12);
    if (table.rock[l]) {
      Write_Text_Cell(report, "    Yes   ", 12);
      // One 24-character string fills both integral cells, whatever F0 and F1 hold for this layer.
      Put_Text(report, "    N.A.        N.A.    ");
    } else {
      Put_Text(report, "    No      ");
      Write_Number(report, table.F0[l], 12);
      // F1 only feeds the F0 of layers further down, so the last layer shows none.
      if (layer == layers) {
        Write_Text_Cell(report, "    N.A.  ", 12);
      } else {
        Write_Number(report, table.F1[l], 12);
      }
    }
    End_Line(report);
  }
  Write_Lines(report,
              {"", "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
               "       for Layer n. Layering correction equivalent depths are computed only ",
               "       for soil types with both shallow-depth and deep-depth expressions for ",
               "       peak lateral load transfer. These soil types are soft and stiff clays, ",
               "       non-liquefied sands, and cemented c-phi soil. ", "", ""});
}

}  // namespace ravok
