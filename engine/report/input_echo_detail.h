// The blocks of the input echo, one routine per input section, and the small
// writers they share. Values are echoed in the units of the input data file,
// before the one-time conversion to internal units.
//
// Checks made while echoing stop the run with a numbered input error. A
// block whose error ends the whole echo returns false; a block whose error
// ends only that block writes the error and returns true, so the following
// blocks are still echoed and the run ends after the echo.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ravok {

struct RunState;
struct OutputFile;

// Program options page (and the default convergence tolerance).
void Echo_Program_Options(RunState& state);

// Pile length, ground surface, diameter table (Input Data Error 27) and the
// structural properties of every section.
void Echo_Pile_Structure(RunState& state);
void Echo_Section(RunState& state, int section_number);

// Control data of the stiffness-matrix, push-over and buckling analyses.
void Echo_Optional_Analysis_Controls(RunState& state);

void Echo_Slope_And_Batter(RunState& state);

// Soil layers with their properties (Warning 354 for deep liquefied sand).
void Echo_Soil_Layers(RunState& state);

void Echo_Multipliers(RunState& state);
void Echo_Soil_Movements(RunState& state);

// Cyclic or static loading; false after Input Data Error 28.
bool Echo_Loading_Type(RunState& state);

void Echo_Distributed_Loads(RunState& state);
void Echo_Pile_Head_Loading(RunState& state);

// Tip-shear curve (Input Data Error 50).
void Echo_Tip_Shear(RunState& state);

// Depths of printed p-y curves (Input Data Errors 29 and 30).
void Echo_PY_Output_Depths(RunState& state);

// Helpers shared by the blocks.

// "label", "= " in column 56, Fw.d of the value, a blank and the unit.
void Write_Labelled_Fixed(OutputFile& file, std::string_view label, double value, int width,
                          int decimals, std::string_view unit);

// The three head lines of a two-column table: the titles, " No." with the
// unit labels starting in columns `first_column` and `second_column`, and
// the rule.
void Write_Table_Head(OutputFile& file, std::string_view titles, int first_column,
                      std::string_view first_unit, int second_column, std::string_view second_unit,
                      std::string_view rule);

// "label", "= " in column 56 and a text; the line is ended.
void Write_Labelled_Text(OutputFile& file, std::string_view label, std::string_view text);

// A real number formatted by Format_Fixed / Format_Exp with the blanks
// around it removed, in the decimal symbol of the run: for numbers inside
// the text lines of an error block.
std::string Fixed_Text(const RunState& state, double value, int width, int decimals);
std::string Exp_Text(const RunState& state, double value);

// Writes an Input Data Error block (two blank lines, the heading
// "**** Input Data Error No. N ****", a blank line and the lines) to the
// runtime message file and to the report, then stops the run with error N.
void Stop_With_Echo_Error(RunState& state, int error_number,
                          std::initializer_list<std::string_view> lines);

}  // namespace ravok
