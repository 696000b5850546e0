// Error blocks of the soil lookups. Each block is written where the user
// reads it (the output report, and for input errors also the runtime message
// file), then the error is recorded so that the run unwinds.
#include <string>
#include <string_view>

#include "model/soil_lookup_detail.h"
#include "model/soil_types.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok::soil_lookup_detail {
namespace {

// Support e-mail address printed in the runtime-error dumps of the interface
// rules, set at build time with the CMake cache string RAVOK_SUPPORT_EMAIL.
// It is empty unless the build names one; the dump's first line then ends
// after "please report this error" (the fn_HB_qu_at_Depth_X line also keeps
// "and your data file") and prints no "by email to" and no address.
#ifndef RAVOK_SUPPORT_EMAIL
#define RAVOK_SUPPORT_EMAIL ""
#endif
constexpr std::string_view kSupportAddress = RAVOK_SUPPORT_EMAIL;

// First line of a Runtime Error 30 dump: `routine`, what to send, and the
// support address when the build has one.
std::string Report_Request_Line(bool rock) {
  if (kSupportAddress.empty()) {
    return rock ? "Error in fn_HB_qu_at_Depth_X, please report this error and your data file"
                : "Error in fn_c, please report this error";
  }
  // The conditional picks between two literals, so it is wrapped in a std::string before the
  // address is appended; the address is converted too, because a string and a string_view have no
  // operator+ in common.
  return std::string(rock ? "Error in fn_HB_qu_at_Depth_X, please report this error and your "
                            "data file by email to "
                          : "Error in fn_c, please report by email to ") +
         std::string(kSupportAddress);
}

// Builds one output line from text, value and tail. Nothing ends the line before End_Line, so
// `text` and `tail` must bring their own spacing; callers with nothing after the number pass an
// empty tail.
void Put_Exp_Line(OutputFile& file, std::string_view text, double value, std::string_view tail) {
  Put_Text(file, text);
  Put_Exp(file, value, 12, 4);
  Put_Text(file, tail);
  End_Line(file);
}

// Free-format values of the internal-error dumps: reals in E15.7, integers
// as needed, logicals T or F.
void Put_Free_Real(OutputFile& file, std::string_view label, double value) {
  Put_Text(file, label);
  Put_Real_Text(file, Format_Real15(value));
  End_Line(file);
}
void Put_Free_Int(OutputFile& file, std::string_view label, long long value) {
  Put_Line(file, std::string(label) + Format_Int(value, 0));
}
void Put_Free_Flag(OutputFile& file, std::string_view label, bool value) {
  Put_Line(file, std::string(label) + (value ? "T" : "F"));
}

// Name of a soil type code for the dump. A code without a table entry gives empty text instead of
// a null dereference, so the line is still printed, ending after the equals sign.
std::string Type_Name(int code) {
  const SoilType* type = Soil_Type(code);
  return type != nullptr ? std::string(type->name) : "";
}

// The p-y type code of a 1-based layer, or 0 when there is no such layer. The dump asks for JBOT/2
// + 1, which can lie past the last layer: with 3 layers, JBOT = 6 asks for layer 4 and gets 0.
int Layer_Type(const RunState& state, int layer) {
  const SoilProfile& soil = state.model.soil;
  // The capacity is tested as well as the layer count, so a count larger than kMaxLayers cannot
  // carry the index beyond that capacity.
  if (layer < 1 || layer > soil.i_Number_of_Layers || layer > kMaxLayers) return 0;
  return soil.i_SoilLayer_py_Type[static_cast<std::size_t>(layer - 1)];
}

// Common ending of both reports with status 999. Callers write their lines first and come here
// last, so the explanation is already in the report when the run is stopped.
void Record_Internal_Error(RunState& state, const char* routine) {
  state.soil_lookup.internal_error_routine = routine;
  Stop_With_Error(state, "RUN00999", 999);
}

}  // namespace

// Returns the depth as text, not as a written line, so that it can be built into a sentence such
// as the `problem` of error 88. A depth of 12.5 in a run in metres gives "12.5000 m", or "12,5000
// m" with the decimal comma.
std::string Depth_Text(const RunState& state, double x) {
  std::string text = Format_Fixed(x, 0, 4);
  // The comma is put in while the text holds just the number; the unit label is joined afterwards
  // and is not touched.
  if (state.decimal_comma) Use_Decimal_Comma(text);
  return text + " " + state.labels.length;
}

// `problem` is printed as a line of its own ahead of a fixed second line whose "there" refers back
// to it, so it should be a complete sentence that names the layer and the place.
void Stop_With_Layer_Lookup_Problem(RunState& state, const std::string& problem) {
  Stop_With_Input_Problem(state, kInputErrorLayerLookup,
                          {problem, "The rock values of the layer cannot be interpolated there."},
                          "Correct the depths of the soil layers in the input data file.");
}

int Checked_Point_Count(RunState& state, const char* routine, double x) {
  const SoilProfile& soil = state.model.soil;
  const int N = soil.nProfilePoints;
  // Each layer owns two points, its top and its bottom, so 3 layers need exactly 6 points; 5 or 7
  // are refused, as is a count that is negative or above the capacity. No layers with no points
  // passes and returns 0, so callers still have to deal with an empty profile.
  if (N < 0 || N > kMaxProfilePoints || N != 2 * soil.i_Number_of_Layers) {
    Stop_With_Lookup_Internal_Error(state, routine,
                                    "The soil profile points do not match the layer table", x);
    // 0 is a valid count, so failure needs a negative value. By now the report is written and the
    // error recorded; the caller has only to leave.
    return -1;
  }
  return N;
}

// Writes to the output report alone, not to the runtime message file. The depth is printed as
// passed in, in the run's internal length unit and without a unit label.
void Stop_With_Lookup_Internal_Error(RunState& state, const char* routine, const char* reason,
                                     double x) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Put_Line(report, std::string("Internal error in function ") + routine);
  Put_Line(report, reason);
  Write_Lines(report, {"Please contact Kelmox for support", ""});
  Put_Free_Real(report, "Elevation             = ", x);
  Record_Internal_Error(state, routine);
}

// The flags come from RunState::soil_lookup, not from `search`, so the interface search must have
// set them for the current depth before it calls this. The two lookups share the layout and differ
// in some labels and in the routine recorded at the end.
void Stop_With_Interface_Not_Found(RunState& state, StrengthLookup lookup, double x,
                                   const InterfaceSearch& search) {
  const bool rock = lookup == StrengthLookup::kRockQu;
  const SoilLookupState& flags = state.soil_lookup;
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Write_Lines(report,
              {"Internal error in function C (undrained shear strength)",
               "The layer interface cannot be located", "Please contact Kelmox for support", ""});
  Put_Free_Real(report, "Elevation             = ", x);
  Put_Free_Flag(report, rock ? "b_XElevAtLayerInterface         = " : "b_AtInterface         = ",
                flags.b_AtInterface);
  // There is no stored flag for the middle of a layer: it is printed as the opposite of
  // b_AtInterface, so exactly one of these two lines shows T.
  Put_Free_Flag(report, rock ? "b_XElevInPileMiddle            = " : "b_InMiddle            = ",
                !flags.b_AtInterface);
  Put_Free_Flag(report, rock ? "b_XElevAtPileTip               = " : "b_AtTip               = ",
                flags.b_AtTip);
  Put_Free_Flag(report, "b_AtNode              = ", flags.b_AtInterface);
  // The pair and the distances describe the last attempt of the search; an InterfaceSearch left at
  // its defaults prints zeros here.
  Put_Free_Int(report, "Layer index above     = ", search.KTOP);
  Put_Free_Int(report, "Layer index below     = ", search.KBOT);
  Put_Free_Real(report, "DABS(X-XLayerBottom(KTOP))    = ", search.distance_bottom);
  Put_Free_Real(report, "DABS(X-XLayerTop(KBOT))    = ", search.distance_top);
  Record_Internal_Error(state, rock ? "fn_HB_qu_at_Depth_X" : "fn_c");
}

// Both lookups report error 5 but with different texts, so there is one block for each. Both
// depths are printed in the internal length unit with its label, without conversion to feet.
void Stop_With_Below_Strength_Profile(RunState& state, StrengthLookup lookup, double x,
                                      double deepest) {
  const std::string unit = " " + state.labels.length;
  if (lookup == StrengthLookup::kStrength) {
    // The opening lines are the same in each output, so they are passed as a list; the callback
    // adds the lines that hold numbers. It captures by reference and uses `x`, `deepest` and
    // `unit` of this call.
    Write_Error_Block(
        state, {.kind = ErrorKind::kInputData, .number = 5},
        {"An error was detected that is related to an incompatibility between ",
         "the input data defining pile embedment depth and values of shear ",
         "strength of soil versus depth.", ""},
        [&](OutputFile& file) {
          Put_Fixed_Line(file, "Problem:  The value for a pile station depth is ", x, 0, 4, unit);
          Put_Line(file,
                   "          This depth is below the deepest extent of the input curve for ");
          Put_Fixed_Line(file, "          shear strength of soil versus depth at ", deepest, 0, 4,
                         unit);
          Write_Lines(file, {"", "Solution: Please revise the input data by either extending the ",
                             "          maximum depth for shear strength of soil or shorten the ",
                             "          pile to be entirely within the defined soil layers.", ""});
        });
    // Ends the strength case here; falling through would write a second error block, with the rock
    // wording.
    return;
  }
  // The list of opening lines is empty because the rock text breaks its lines differently in the
  // report and in the message file, so the callback has to write them itself.
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 5}, {}, [&](OutputFile& file) {
    // The callback recognises the report by its address, so the test works on the OutputFile
    // object itself; a copy would get the message file's wording.
    if (&file == &state.report) {
      Write_Lines(file, {"An error was detected that is related to an incompatibility between ",
                         "the input data defining pile embedment depth and values of uniaxial ",
                         "compressive strength of rock versus depth."});
    } else {
      Write_Lines(file, {"An error was detected that is related to an incompatibility ",
                         "between the input data defining pile embedment depth and rock ",
                         "uniaxial compressive strength values versus depth."});
    }
    Put_Blank_Lines(file, 1);
    Put_Fixed_Line(file, "Problem:  The value for a pile station depth is ", x, 0, 4, unit);
    Put_Line(file, "This depth is below the deepest extent of the input curve for ");
    Put_Fixed_Line(file, "uniaxial compressive strength versus depth at ", deepest, 0, 4, unit);
    Write_Lines(file, {"", "Solution:  Please revise the input data by either extending the ",
                       "maximum depth for uniaxial compressive strength or shorten the ",
                       "pile to be entirely within the defined soil layers."});
  });
}

// The wording is common to both lookups, but the strength text indents its continuation lines by
// ten blanks while the rock text starts them at the margin, with one more blank after "Solution:".
void Stop_With_Zero_Thickness(RunState& state, StrengthLookup lookup, double x) {
  const bool rock = lookup == StrengthLookup::kRockQu;
  const std::string indent = rock ? "" : "          ";
  const std::string unit = " " + state.labels.length;
  const std::string solution = rock ? "Solution:  " : "Solution: ";
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 60},
      {"An error was found in the strength of soil input data when interpolating ",
       "to obtain values of cohesion or uniaxial compressive strength.", "",
       "Problem:  The depth increment between the upper and lower soil depths in a "},
      [&](OutputFile& file) {
        // Completes the sentence that the last opening line leaves at "soil depths in a", so the
        // two must be edited together.
        Put_Fixed_Line(file, indent + "layer is zero. The depth of computation is ", x, 0, 3, unit);
        Put_Blank_Lines(file, 1);
        Put_Line(file, solution + "Examine the program output file to find the depth in question");
        Put_Line(file, indent + "and correct the soil layer depth values. ");
        Put_Blank_Lines(file, 1);
      });
}

// Classes and types are different numbers: the classes are passed in and chose the missing rule,
// while the p-y types are looked up here from the layer table. The dump prints both, so a wrong
// class can be traced to its layer.
void Stop_With_No_Interface_Rule(RunState& state, StrengthLookup lookup, double x, int JBOT,
                                 int class_above, int class_below) {
  const bool rock = lookup == StrengthLookup::kRockQu;
  // Points 2k-1 and 2k are the top and bottom of layer k, so the point above an interface has an
  // even number. JBOT = 4 is the bottom of layer 2: 4/2 = 2 is the layer above and 4/2 + 1 = 3 the
  // layer below.
  const int type_above = Layer_Type(state, JBOT / 2);
  const int type_below = Layer_Type(state, JBOT / 2 + 1);
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  // The heading's leading blank and five stars are the system's own text for
  // this error, and so is the status it records (RUN00024, 230).
  Write_Lines(report, {" ***** Runtime Error No. 30 *****", ""});
  Put_Line(report, Report_Request_Line(rock));
  Put_Blank_Lines(report, 1);
  // The depth in the run's internal length unit; US runs add it in feet.
  Put_Text(report, rock ? "X value for f(qu) = " : "X depth value for f(c) = ");
  Put_Fixed(report, x, 6, 2);
  Put_Text(report, " " + state.labels.length);
  // The internal length of a US run is the inch, so a depth of 120 in is followed by its value of
  // 10 ft; SI runs end the line after the first value.
  if (Is_Us_Customary(state.model.options)) {
    Put_Text(report, " = ");
    Put_Fixed(report, x / kInchesPerFoot, 6, 2);
    Put_Text(report, " ft");
  }
  End_Line(report);
  Put_Line(report, rock ? "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)"
                        : "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input "
                          "p-y curve)");
  // The number on this line is the class, to be read with the legend above it, but the name is
  // that of the layer's p-y type. The type code itself follows further down.
  Put_Line(report, "Soil type above        = " + Format_Int(class_above, 0) + " = " +
                       Type_Name(type_above));
  Put_Line(report, "Soil type below        = " + Format_Int(class_below, 0) + " = " +
                       Type_Name(type_below));
  Put_Free_Int(report, "cohesionless           = ", 2);
  Put_Free_Int(report, "cohesive               = ", 1);
  Put_Line(report, "JBOT index             = " + Format_Int(JBOT, 0) +
                       " = index number of strength value below depth in question");
  Put_Line(report, std::string("At tip condition       = ") +
                       (state.soil_lookup.b_AtTip ? "T" : "F") + ", T = true, F = false");
  Put_Free_Int(
      report, rock ? "i_SoilLayer_py_Type(JBOT/2)          = " : "i_SoilLayer_py_Type(JBOT/2)   = ",
      type_above);
  Put_Free_Int(
      report, rock ? "i_SoilLayer_py_Type(JBOT/2+1)        = " : "i_SoilLayer_py_Type(JBOT/2+1) = ",
      type_below);
  // This dump goes straight to the report without Write_Error_Block, so the error has to be
  // recorded here, after the last line is written.
  Stop_With_Error(state, "RUN00024", 230);
}

// Unlike the strength blocks, this one shows the depth in feet in US runs: 600 in is printed as 50
// feet. SI depths stay in metres.
void Stop_With_Below_Phi_Profile(RunState& state, double x) {
  const bool us = Is_Us_Customary(state.model.options);
  const double shown = us ? x / kInchesPerFoot : x;
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 4, .blank_lines_before = 1}, {},
      [&](OutputFile& file) {
        const bool report = &file == &state.report;
        std::string first = "An error was detected that is related to an incompatibility";
        // Pads the 59-character line with blanks to 76 in the report, while the message file gets
        // it unpadded. A text longer than 76 characters would be cut here.
        if (report) first.resize(76, ' ');
        Write_Lines(file, {first, "between the input data defining the embedment of the pile and",
                           "the maximum depth of the soil shear strength data.", ""});
        // The unit word carries its own leading blank, and the closing full stop is present in the
        // report alone.
        const char* tail = us ? (report ? " feet." : " feet") : (report ? " meters." : " meters");
        Put_Fixed_Line(file, "Problem:  The value for a pile station depth is ", shown, 0, 3, tail);
        Write_Lines(file, {"This depth is below the deepest extent of the input data for",
                           "soil friction angle versus depth.", "",
                           "Solution:  Please revise the input data by either extending ",
                           "the maximum depth for soil friction angle or shorten the ",
                           "pile to correct this problem.", ""});
      });
}

void Stop_With_Below_RQD_Profile(RunState& state, double x) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 31},
                    {"An error was detected that is related to an incompatibility",
                     "between the input data defining the embedment of the pile and",
                     "the maximum depth of the soil shear strength data.", ""},
                    [&](OutputFile& file) {
                      // The depth is printed in exponential form, in internal units and with no
                      // unit label, so a US run shows inches here.
                      Put_Exp_Line(file, "Problem:  The value for a pile station depth is ", x, "");
                      Write_Lines(file, {"This depth is below the deepest extent of the input "
                                         "data for",
                                         "RQD versus depth.", "",
                                         "Solution:  Revise the input data by either extending "
                                         "the ",
                                         "maximum depth for RQD or shorten the pile to correct "
                                         "this ",
                                         "problem.", ""});
                    });
}

// The caller decides that the value is out of range; this routine prints whatever it is given. The
// value comes after the problem and solution text, since the callback holds the closing lines of
// the block.
void Stop_With_RQD_Out_Of_Range(RunState& state, double RQD) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 49},
      {"Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
       "was found to be invalid because it was either less than zero or more than ", "100 percent.",
       "", "Solution:  Check your input data and revise in the data for RQD.", ""},
      [&](OutputFile& file) {
        Put_Exp_Line(file, "The interpolated value of RQD = ", RQD, " %");
        Put_Blank_Lines(file, 1);
      });
}

void Stop_With_Below_Cu_Average_Profile(RunState& state, double x, double deepest) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 3},
      {"An error was detected that is related to an incompatibility",
       "between the input data defining the embedment of the pile and",
       "the maximum depth of the soil shear strength data.", ""},
      [&](OutputFile& file) {
        Put_Exp_Line(file, "Problem:  The value for a pile station depth is ", x, "");
        // Prints how far x lies below the last point, not the depth of that point: x = 660 with a
        // profile ending at 600 gives 60. The overrun can be tiny, and the exponential form still
        // shows a value that four fixed decimals would round to zero.
        Put_Exp_Line(file, "          This depth is ", x - deepest,
                     " below the deepest extent of the ");
        Write_Lines(file, {"          input data for soil shear strength versus depth.", "",
                           "Solution: Please revise the input data by either extending the maximum",
                           "          depth for soil shear strength or shorten the pile to correct",
                           "          this problem.", ""});
      });
}

void Stop_With_Below_Gamma_Profile(RunState& state, double x) {
  const bool us = Is_Us_Customary(state.model.options);
  // Converts for display only: 720 in is shown as 60 ft, and the tail chosen below must name the
  // same unit as this value.
  const double shown = us ? x / kInchesPerFoot : x;
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 15, .blank_lines_before = 1},
      {"An error was encountered due to an incompatibility between the data ",
       "defining pile penetration depth and effective unit weights versus depth. ", ""},
      [&](OutputFile& file) {
        const bool report = &file == &state.report;
        const char* tail = us ? (report ? " ft" : " feet.") : (report ? " m " : " meters. ");
        Put_Fixed_Line(file, "Problem:  The value for a pile nodal depth is ", shown, 0, 4, tail);
        // The report and the message file differ only in how this middle sentence is worded; the
        // solution lines after it are common to both.
        if (report) {
          Write_Lines(file,
                      {"          The pile penetration depth is below the deepest extent of the "
                       "input ",
                       "          data for effective unit weight versus depth."});
        } else {
          Write_Lines(file,
                      {"          This depth is below the deepest extent of the input data for",
                       "          effective unit weight versus depth."});
        }
        Write_Lines(file,
                    {"", "Solution: Please revise the input data by either extending the maximum",
                     "          depth for effective unit weight or shorten the length of pile",
                     "          to be within the range of defined soil layers.", ""});
      });
}

}  // namespace ravok::soil_lookup_detail
