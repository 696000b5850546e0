// Explanatory texts of the warnings summary, one per warning number. The
// routine that raises a warning may print its own note where it occurs; these
// texts explain the warning once, at the end of the report.
#include <iterator>

#include "run/messages.h"

namespace ravok {
namespace {

// Each element is one line of the summary. The array length is deduced, so lines can be added
// freely, but a forgotten comma joins two neighbouring literals into one line without a compile
// error. The text covers both ends of the 20 to 48 degree range and does not tell which one was
// passed.
constexpr const char* k302[] = {
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined using the Reese sand criteria. The input value is either",
    "smaller than 20 degrees or higher than 48 degrees. The input data should",
    "be checked for correctness."};

// Shares its limits with 302 and differs in the criteria named, so new limits for both criteria
// mean editing both texts.
constexpr const char* k303[] = {
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined using the API sand criteria. The input value is either",
    "smaller than 20 degrees or higher than 48 degrees. The input data should",
    "be checked for correctness."};

// Not the same case as 355: here the moment-curvature values ran out before the nominal capacity,
// there the capacity was reached, but at a small compressive strain.
constexpr const char* k305[] = {
    "**** Warning - Possible Modelling Error ****",
    "",
    "The maximum number of moment-curvature values was computed for one or more",
    "axial thrust forces before the section reached its nominal moment capacity.",
    "This usually indicates that the pile section is too weak or is under-",
    "reinforced, with all reinforcing steel yielded. The input data should be",
    "examined and the amount of reinforcement increased if necessary."};

// Quoting the limits in psi and kPa lets one number serve both unit systems (1,000 psi x 6.895 =
// 6,895 kPa). The strength warnings from 3041 on have separate numbers for each unit instead.
constexpr const char* k308[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "The uniaxial compressive strength of a vuggy limestone layer is outside the",
    "range of 1,000 to 2,500 psi (6,895 to 17,237 kPa) covered by the field tests",
    "on which the p-y criteria for vuggy limestone are based. The computed p-y",
    "curves should be used with caution."};

// 316 and 317 split one range by side: 0.00003 belongs here and 0.0007 to 317. Both repeat the
// whole range, so a changed limit has to be entered in both.
constexpr const char* k316[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The value of k rm for a weak rock layer is smaller than 0.00005.",
    "The recommended range of k rm is 0.00005 to 0.0005. The input data should",
    "be checked for correctness."};

constexpr const char* k317[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The value of k rm for a weak rock layer is greater than 0.0005.",
    "The recommended range of k rm is 0.00005 to 0.0005. The input data should",
    "be checked for correctness."};

// The ratio has no unit, so the text holds for US and SI input alike. A modulus of 3,500 over a
// strength of 100 in the same unit gives 35, inside the range.
constexpr const char* k330[] = {
    "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength of a",
    "          massive rock layer is outside the usual range of 10 to 350.",
    "          The input data should be checked for correctness."};

// The upper limit equals that of 330 but the lower one is 75 instead of 10, so a ratio of 50 is
// outside the range here and inside it there.
constexpr const char* k331[] = {
    "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength of",
    "          a massive rock layer is outside the usual range of 75 to 350.",
    "          The input data should be checked for correctness."};

// The depth is given in both units (6 / 0.3048 = 19.69 feet) and counts from the ground surface,
// not from the top of the layer.
constexpr const char* k354[] = {
    "**** Warning ****",
    "",
    "A layer of liquefied sand extends deeper than the recommended depth limit of",
    "6 meters (19.69 feet) below the ground surface. The p-y criteria for",
    "liquefied sand were developed from tests at shallower depths, and the",
    "computed p-y curves below this depth should be used with caution."};

// The only text here that both starts and ends with an empty string; the two are part of the text
// and set it apart from its neighbours.
constexpr const char* k355[] = {
    "",
    "**** Warning - Possible Design Error ****",
    "",
    "Maximum moment capacity was reached at maximum compressive strains that are",
    "smaller than 0.003. This usually indicates that the pile section is under-",
    "reinforced. The user should carefully examine the moment-curve results to",
    "determine if additional reinforcement or higher prestressing force is needed",
    "to achieve the necessary moment capacity.",
    ""};

// Tells of a load that was changed, not just doubted: the buckling results belong to the reduced
// compression, not to the value entered.
constexpr const char* k356[] = {
    "WARNING:  The maximum compression loading specified for the pile buckling",
    "          analysis exceeded the structural capacity of the pile and was",
    "          reduced to the axial compression capacity of the pile."};

// Covers surplus values. 400,0 is read as 400 and 0, so a line meant to hold two values holds
// three, and those after the comma move one place on.
constexpr const char* k360[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "One or more lines of the input data file hold more values than were read",
    "from them. A value written with a decimal comma (400,0) is read as two",
    "values and shifts the values that follow it. The runtime message file",
    "names each such line; the input data should be checked for correctness."};

// The opposite of 360: a statement that needs four values but has three on its first line takes
// its fourth from the start of the next line.
constexpr const char* k361[] = {
    "**** Warning - Possible Input Data Error ****",
    "",
    "One or more statements of the input data file hold fewer values on their",
    "first line than they need and were completed with values from the lines",
    "that follow. A line that is one value short takes the first value of the",
    "next line and shifts the values after it. The runtime message file names",
    "each such statement and its lines; the input data should be checked for",
    "correctness."};

// Opens with an empty string like 355 but has none at its end. The wording allows for several
// overloaded cases, because the text is looked up by warning number and not by load case.
constexpr const char* k400[] = {
    "", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
    "This warning message is provided to alert the user that one or more of ",
    "LRFD load cases has overloaded the moment capacity of the pile."};

// Independent of 302: an angle of 45 degrees lies within the 20 to 48 degrees of that text, yet
// falls under this one when k is not input.
constexpr const char* k3020[] = {
    "**** Warning ****", "",
    "The friction angle of a sand layer (Reese criteria) with no input value of",
    "subgrade modulus k is smaller than 29 degrees or greater than 41 degrees.",
    "An internal default value of k was used in computations."};

// API counterpart of 3020 with the same 29 and 41 degree limits; a layer with an input k is
// outside its scope whatever the angle.
constexpr const char* k3030[] = {
    "**** Warning ****", "",
    "The friction angle of an API sand layer with no input value of subgrade",
    "modulus k is smaller than 29 degrees or greater than 41 degrees.",
    "An internal default value of k was used in computations."};

// Soft clay has an upper limit only, so it needs two texts, one for each unit, where the stiff
// clays need four.
constexpr const char* k3041[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a soft clay layer is greater",
    "than 1250 psf, which is unreasonable for soft clay. The input data should",
    "be checked for correctness."};

// The limit of 3041 in SI units: 1250 psf x 0.04788 = 59.85 kPa. The two have to change together.
constexpr const char* k3042[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a soft clay layer is greater",
    "than 59.85 kPa, which is unreasonable for soft clay. The input data should",
    "be checked for correctness."};

// The last digit orders this group of four: 1 and 2 are the low and high limits in psf, 3 and 4
// the same limits in kPa. A strength of 400 psf belongs here, one of 9000 psf to 3052.
constexpr const char* k3051[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer with free",
    "water is less than 500 psf. The input data should be checked for", "correctness."};

constexpr const char* k3052[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer with free",
    "water is greater than 8000 psf. The input data should be checked for", "correctness."};

// SI form of 3051: 500 psf x 0.04788 = 23.94 kPa.
constexpr const char* k3053[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer with free",
    "water is less than 23.94 kPa. The input data should be checked for", "correctness."};

// SI form of 3052: 8000 psf x 0.04788 = 383.04 kPa.
constexpr const char* k3054[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer with free",
    "water is greater than 383.04 kPa. The input data should be checked for", "correctness."};

// Clay without free water repeats the limits and the digit order of 3051 to 3054, so a change to
// one group does not reach the other.
constexpr const char* k3061[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water is less than 500 psf. The input data should be checked for", "correctness."};

constexpr const char* k3062[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water is greater than 8000 psf. The input data should be checked for", "correctness."};

constexpr const char* k3063[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water is less than 23.94 kPa. The input data should be checked for", "correctness."};

constexpr const char* k3064[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water is greater than 383.04 kPa. The input data should be checked for", "correctness."};

// Weak rock keeps the digit order of the clay groups, but its limits of 100 and 500 are in psi,
// not psf.
constexpr const char* k3071[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of uniaxial compressive strength of a weak rock layer is",
    "less than 100 psi. The input data should be checked for correctness."};

constexpr const char* k3072[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of uniaxial compressive strength of a weak rock layer is",
    "greater than 500 psi. The input data should be checked for correctness."};

// SI form of 3071: 100 psi x 6.895 = 689.5 kPa.
constexpr const char* k3073[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of uniaxial compressive strength of a weak rock layer is",
    "less than 689.5 kPa. The input data should be checked for correctness."};

// SI form of 3072: 500 psi x 6.895 = 3447.5 kPa.
constexpr const char* k3074[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of uniaxial compressive strength of a weak rock layer is",
    "greater than 3447.5 kPa. The input data should be checked for correctness."};

// Has the same limits as 3061 but its own number, so a summary can tell layers with a specified k
// from those without.
constexpr const char* k3261[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water using a specified k is less than 500 psf. The input data should",
    "be checked for correctness."};

constexpr const char* k3262[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water using a specified k is greater than 8000 psf. The input data",
    "should be checked for correctness."};

constexpr const char* k3263[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water using a specified k is less than 23.94 kPa. The input data",
    "should be checked for correctness."};

// A strength of 400 kPa, about 8,350 psf, is past this limit and would be past that of 3262 as
// well.
constexpr const char* k3264[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value of undrained shear strength of a stiff clay layer without",
    "free water using a specified k is greater than 383.04 kPa. The input data",
    "should be checked for correctness."};

// Ties a warning number to its lines. The span owns nothing; it stays valid because the arrays
// above are constants that live as long as the program.
struct SummaryText {
  // Held as a positive number, while Record_Warning takes it negated (-302 for 302). 300 and 500
  // cannot serve as warning numbers, since the run statuses -300 and -500 have meanings of their
  // own.
  int number;
  std::span<const char* const> lines;
};

// Warning 329 (a soil layer without a node) has no summary text: its note,
// written where the layer is found, names the layer and the number of
// increments it needs.
constexpr SummaryText kSummaryTexts[] = {
    {302, k302},   {303, k303},   {305, k305},   {308, k308},   {316, k316},   {317, k317},
    {330, k330},   {331, k331},   {354, k354},   {355, k355},   {356, k356},   {360, k360},
    {361, k361},   {400, k400},   {3020, k3020}, {3030, k3030}, {3041, k3041}, {3042, k3042},
    {3051, k3051}, {3052, k3052}, {3053, k3053}, {3054, k3054}, {3061, k3061}, {3062, k3062},
    {3063, k3063}, {3064, k3064}, {3071, k3071}, {3072, k3072}, {3073, k3073}, {3074, k3074},
    {3261, k3261}, {3262, k3262}, {3263, k3263}, {3264, k3264}};

}  // namespace

// Searches the table from the top and returns the first match, so the order of the rows does not
// matter but a repeated number would hide the later row. A new text needs both its array and a row
// in the table.
std::span<const char* const> Warning_Summary_Text(int number) {
  for (const SummaryText& text : kSummaryTexts) {
    if (text.number == number) return text.lines;
  }
  // An empty span is a normal answer, as for 329, and callers have to accept it.
  return {};
}

}  // namespace ravok
