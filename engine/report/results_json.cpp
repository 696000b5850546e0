// The JSON results document, built with nlohmann-json from the results
// record. Rows of the record (nodes, steps, points) are written as columns,
// one array per quantity, so that a reader takes each quantity as one
// array. The member tables below serve the writer and the finiteness check
// alike, so that no number reaches the document unchecked.
#include "report/results_json.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/result_fields.h"
#include "run/run_status.h"

namespace ravok {

namespace {

using Json = nlohmann::json;

// Builds one compact JSON text from the results record, after deciding whether its numbers can be
// written at all. A Column pairs a document key with a pointer to a member of Row, so a single
// table drives both the finiteness check and the writer. Results_Json_Text writes the run's
// outcome, asks fn_Results_Finite once, and only on a true answer fills the sections, curves, load
// cases and optional analyses. The helpers return separate Json values that are moved into their
// parent, and the number arrays are released once the text exists.
template <class Row>
using Column = ResultField<Row>;

// A quantity added to a table reaches the document and the finiteness check together. A number
// written outside the tables needs a check of its own, as last_change and the curve depth have.
constexpr Column<LengthStudyPoint> kLengthColumns[] = {
    {"pile_length", &LengthStudyPoint::pile_length},
    {"head_deflection", &LengthStudyPoint::head_deflection},
    {"max_moment", &LengthStudyPoint::max_moment},
    {"max_shear", &LengthStudyPoint::max_shear},
};

constexpr Column<StiffnessPoint> kStiffnessColumns[] = {
    {"V", &StiffnessPoint::V},       {"M", &StiffnessPoint::M},
    {"K22", &StiffnessPoint::K22},   {"K23", &StiffnessPoint::K23},
    {"K32", &StiffnessPoint::K32},   {"K33", &StiffnessPoint::K33},
    {"ytop", &StiffnessPoint::ytop}, {"theta", &StiffnessPoint::theta},
};

// The head condition of a step is not in this table; Put_Optional_Analyses adds it as one more
// array beside these.
constexpr Column<PushoverStep> kPushoverColumns[] = {
    {"head_deflection", &PushoverStep::head_deflection},
    {"head_shear", &PushoverStep::head_shear},
    {"head_moment", &PushoverStep::head_moment},
    {"max_moment", &PushoverStep::max_moment},
    {"max_shear", &PushoverStep::max_shear},
    {"max_moment_depth", &PushoverStep::max_moment_depth},
    {"max_shear_depth", &PushoverStep::max_shear_depth},
};

constexpr Column<BucklingPoint> kBucklingColumns[] = {
    {"thrust", &BucklingPoint::thrust},
    {"head_deflection", &BucklingPoint::head_deflection},
    {"max_moment", &BucklingPoint::max_moment},
    {"max_shear", &BucklingPoint::max_shear},
};

// These are checked for every run, even one without buckling points, so they must hold finite
// numbers when unused; otherwise the whole document loses its results.
constexpr Column<BucklingResults> kBucklingValues[] = {
    {"max_compression", &BucklingResults::max_compression},
    {"max_thrust", &BucklingResults::max_thrust},
    {"a", &BucklingResults::a},
    {"b", &BucklingResults::b},
    {"r_squared", &BucklingResults::r_squared},
    {"fitted_capacity", &BucklingResults::fitted_capacity},
    {"capacity", &BucklingResults::capacity},
};

constexpr Column<MomentCurvaturePoint> kCurveColumns[] = {
    {"moment", &MomentCurvaturePoint::moment},
    {"EI", &MomentCurvaturePoint::EI},
    {"curvature", &MomentCurvaturePoint::curvature},
};

constexpr Column<ThrustCurveResults> kThrustValues[] = {
    {"thrust", &ThrustCurveResults::thrust},
    {"nominal_moment_capacity", &ThrustCurveResults::nominal_moment_capacity},
};

// Checked for every section whether or not its capacities were computed, although Section writes
// them only when they were.
constexpr Column<SectionResults> kCapacityValues[] = {
    {"Pn", &SectionResults::Pn}, {"Nt", &SectionResults::Nt}, {"Pcr", &SectionResults::Pcr}};

// Holds only the real-valued members. The identifiers, flags and node numbers of a check are
// written by Lrfd itself.
constexpr Column<LrfdSectionCheck> kLrfdColumns[] = {
    {"phi_moment", &LrfdSectionCheck::phi_moment},
    {"phi_shear", &LrfdSectionCheck::phi_shear},
    {"moment_capacity", &LrfdSectionCheck::moment_capacity},
    {"shear_capacity", &LrfdSectionCheck::shear_capacity},
    {"developed_moment", &LrfdSectionCheck::developed_moment},
    {"developed_shear", &LrfdSectionCheck::developed_shear},
    {"moment_fraction", &LrfdSectionCheck::moment_fraction},
    {"shear_fraction", &LrfdSectionCheck::shear_fraction},
    {"head_deflection", &LrfdSectionCheck::head_deflection},
    {"head_rotation", &LrfdSectionCheck::head_rotation},
    {"moment_depth", &LrfdSectionCheck::moment_depth},
    {"moment_capacity_at_node", &LrfdSectionCheck::moment_capacity_at_node},
    {"shear_depth", &LrfdSectionCheck::shear_depth},
    {"shear_capacity_at_node", &LrfdSectionCheck::shear_capacity_at_node},
};

// ---- finiteness ---------------------------------------------------------

template <class Row, std::size_t N>
bool Rows_Finite(std::span<const Row> rows, const Column<Row> (&columns)[N]) {
  // With no rows the loop never runs and the answer is true, so an analysis that was not made does
  // not block the document.
  for (const Row& row : rows) {
    for (const Column<Row>& column : columns) {
      if (!std::isfinite(row.*column.member)) return false;
    }
  }
  return true;
}

// Views the one row as a span of length 1, so that single records and lists of rows go through the
// same test.
template <class Row, std::size_t N>
bool Row_Finite(const Row& row, const Column<Row> (&columns)[N]) {
  return Rows_Finite(std::span<const Row>(&row, 1), columns);
}

// For the bare number lists of a p-y curve, which have no row type and so no column table.
bool Values_Finite(const std::vector<double>& values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// ---- writing ------------------------------------------------------------

// A number of the document. A value without a fractional part (well within
// the 2^53 of exact integers) is written as an integer: the same number to
// any reader, written without the shortest-digits search of a real, which
// is most of the cost of the document (zero loads, constant stiffnesses,
// the elastic sections' tables).
Json Number(double value) {
  // Lies just below 2^53 (about 9.007e15) and far inside the range of int64, so the cast below is
  // exact and defined. For example 250.0 is written as 250, while 0.5 and 1.0e16 stay reals. A
  // negative zero becomes a plain 0.
  constexpr double kExactIntegers = 9.0e15;
  if (std::fabs(value) < kExactIntegers && value == std::trunc(value)) {
    return Json(static_cast<std::int64_t>(value));
  }
  return Json(value);
}

// Turns rows into columns: two points with thrusts 10 and 20 give "thrust": [10, 20]. Index i
// means the same row in every array of the table. With no rows each key is still written, with an
// empty array.
template <class Row, std::size_t N>
Json Columns(std::span<const Row> rows, const Column<Row> (&columns)[N]) {
  Json table = Json::object();
  for (const Column<Row>& column : columns) {
    Json values = Json::array();
    // The Json type offers no reserve of its own, so the underlying vector is reached to set aside
    // the space once instead of growing it value by value.
    values.get_ref<Json::array_t&>().reserve(rows.size());
    for (const Row& row : rows) values.push_back(Number(row.*column.member));
    table[column.name] = std::move(values);
  }
  return table;
}

// Adds to the target without clearing it, so a caller may set other keys first, as Load_Case does
// with the head type. A key that is already present is overwritten.
template <class Row, std::size_t N>
void Put_Values(Json& target, const Row& row, const Column<Row> (&columns)[N]) {
  for (const Column<Row>& column : columns) target[column.name] = Number(row.*column.member);
}

// Units of the internal unit system; the section curves keep those of the
// moment-curvature tables.
Json Units(int system) {
  // Any system other than 1 is written as SI with IUNITS 2.
  const bool us = system == 1;
  return Json{{"system", us ? "US customary" : "SI"},
              {"IUNITS", us ? 1 : 2},
              {"length", us ? "in" : "m"},
              {"force", us ? "lb" : "kN"},
              {"moment", us ? "in-lb" : "kN-m"},
              {"force_per_length", us ? "lb/in" : "kN/m"},
              {"stress", us ? "lb/in^2" : "kN/m^2"},
              {"bending_stiffness", us ? "lb-in^2" : "kN-m^2"},
              {"angle", "rad"},
              {"section_moment", us ? "in-kip" : "kN-m"},
              {"section_bending_stiffness", us ? "kip-in^2" : "kN-m^2"},
              {"section_force", us ? "kip" : "kN"},
              {"curvature", us ? "rad/in" : "rad/m"}};
}

// What the status code says, for a reader that does not know the codes.
Json Status(int code) {
  Json status{{"code", code}};
  status["ended"] = Status_Meaning(code).ended;
  // Drops the hundreds of the code: 197 gives error number 97 and 203 gives 3. Codes outside 101
  // to 299 carry no error_number key.
  if (code >= 101 && code <= 299) status["error_number"] = code % 100;
  return status;
}

// Indexed by the numeric value of the outcome, so the names must stand in the order of the
// enumerators. A new enumerator needs its name here at the same position, or the lookup reads past
// the end.
constexpr const char* kOutcomeNames[] = {"converged",    "deflection_limit", "no_convergence",
                                         "not_a_number", "unstable",         "run_error"};

// The head conditions and the convergence data are written for every load case; the summary and
// the nodes only for a completed one, so a reader must expect those two keys to be missing.
Json Load_Case(int number, const LoadCaseResults& record) {
  const LoadCaseSummary& summary = record.summary;
  Json entry{{"number", number},
             {"analysed", summary.analysed},
             {"completed", summary.completed},
             {"outcome", kOutcomeNames[static_cast<int>(summary.outcome)]}};
  Json head{{"type", summary.i_Type_BC}};
  Put_Values(head, summary, kHeadValues);
  entry["head"] = std::move(head);
  entry["convergence"] = {{"iterations", summary.iterations}, {"last_change", summary.last_change}};
  // fn_Results_Finite checks the summary values under this same condition. If the two conditions
  // drift apart, a number could be written unchecked, or an unused one could suppress all results.
  if (summary.completed) {
    Json values = Json::object();
    Put_Values(values, summary, kSummaryValues);
    values["zero_deflection_points"] = summary.zero_deflection_points;
    entry["summary"] = std::move(values);
    entry["nodes"] = Columns(std::span<const NodeResult>(record.nodes), kNodeColumns);
  }
  // A study that made solutions but kept no points is still written, with empty arrays, which
  // tells it apart from a load case without a study.
  if (!record.length_study.empty() || record.length_study_solutions > 0) {
    entry["length_study"] =
        Columns(std::span<const LengthStudyPoint>(record.length_study), kLengthColumns);
  }
  return entry;
}

// Indexed by the numeric value of the section kind; the same rule of order holds as for
// kOutcomeNames.
constexpr const char* kKindNames[] = {"sliced", "user_defined", "elastic", "elastic_plastic"};

Json Section(const SectionResults& section) {
  Json entry{{"section", section.section}, {"kind", kKindNames[static_cast<int>(section.kind)]}};
  // Without computed capacities the key is absent, so that the stored values are not taken for
  // results.
  if (section.capacities_computed) {
    Json capacities = Json::object();
    Put_Values(capacities, section, kCapacityValues);
    entry["axial_capacities"] = std::move(capacities);
  }
  Json thrusts = Json::array();
  // One object per axial thrust in the record's order, each with its own moment-curvature points,
  // since the curves may differ in length.
  for (const ThrustCurveResults& thrust : section.thrusts) {
    Json curve = Json::object();
    Put_Values(curve, thrust, kThrustValues);
    curve["points"] = Columns(std::span<const MomentCurvaturePoint>(thrust.points), kCurveColumns);
    thrusts.push_back(std::move(curve));
  }
  entry["thrusts"] = std::move(thrusts);
  return entry;
}

// The counterpart of Columns for a list that is already a single quantity.
Json Numbers(const std::vector<double>& values) {
  Json array = Json::array();
  array.get_ref<Json::array_t&>().reserve(values.size());
  for (double value : values) array.push_back(Number(value));
  return array;
}

Json PY_Curve(const PYCurveResults& curve) {
  // nlohmann-json reads a braced list as an object when every element is a pair that starts with a
  // string. An element of another shape would turn the whole list into an array.
  return Json{{"curve", curve.curve},         {"depth", Number(curve.depth)},
              {"direction", curve.direction}, {"model", curve.model},
              {"y", Numbers(curve.y)},        {"p", Numbers(curve.p)}};
}

// The section checks of an LRFD run: one object per section and
// combination, in the record's order.
Json Lrfd(const RunResults& results) {
  Json checks = Json::array();
  for (const LrfdSectionCheck& check : results.lrfd_checks) {
    Json entry{{"combination", check.combination},
               {"section", check.section},
               {"elastic", check.b_Elastic},
               {"tapered", check.b_Tapered},
               {"shear_checked", check.b_ShearChecked},
               {"moment_node", check.moment_node},
               {"shear_node", check.shear_node}};
    // Goes into the same object as the identifiers above, so a check is one flat object and not a
    // set of columns.
    Put_Values(entry, check, kLrfdColumns);
    checks.push_back(std::move(entry));
  }
  // The count is read from the record, where Report_Lrfd_Checks stores it when it writes the
  // report's table.
  return Json{{"failures", results.lrfd_failures}, {"checks", std::move(checks)}};
}

// Each block is written only when its analysis left rows in the record, so a missing key means
// there is nothing to report. Called only after the finiteness check has passed.
void Put_Optional_Analyses(Json& document, const RunResults& results) {
  if (!results.lrfd_checks.empty()) document["lrfd"] = Lrfd(results);
  const StiffnessMatrixResults& matrix = results.stiffness_matrix;
  // The steps decide whether the block is present while its arrays come from the curve, so steps
  // with an empty curve give a block with empty arrays.
  if (!matrix.steps.empty()) {
    document["stiffness_matrix"] = {
        {"method", matrix.method},
        {"points", Columns(std::span<const StiffnessPoint>(matrix.curve), kStiffnessColumns)}};
  }
  const PushoverResults& pushover = results.pushover;
  if (!pushover.steps.empty()) {
    Json steps = Columns(std::span<const PushoverStep>(pushover.steps), kPushoverColumns);
    Json head_conditions = Json::array();
    // One entry per step in the same order as the columns, so that an index picks the same step in
    // all of them.
    for (const PushoverStep& step : pushover.steps) head_conditions.push_back(step.i_Type_BC);
    steps["head_condition"] = std::move(head_conditions);
    document["pushover"] = {{"option", pushover.option}, {"steps", std::move(steps)}};
  }
  const BucklingResults& buckling = results.buckling;
  if (!buckling.points.empty()) {
    Json entry = Json::object();
    Put_Values(entry, buckling, kBucklingValues);
    entry["has_asymptote"] = buckling.has_asymptote;
    entry["fit_points"] = buckling.fit_points;
    entry["points"] = Columns(std::span<const BucklingPoint>(buckling.points), kBucklingColumns);
    document["buckling"] = std::move(entry);
  }
}

// Takes the arrays of numbers out of the document before it is destroyed.
// nlohmann-json destroys a value that holds an array by moving every
// element onto a stack of its own first (so that deep documents cannot
// overflow the call stack); for the thousands of numbers of a run that
// costs as much as writing them. A plain vector of numbers is destroyed
// element by element, with nothing to move.
void Release_Number_Arrays(Json& value) {
  // Objects and arrays of objects are only walked through; the arrays of numbers at the bottom are
  // what gets released.
  if (value.is_object()) {
    for (auto& item : value.items()) Release_Number_Arrays(item.value());
  } else if (value.is_array()) {
    Json::array_t& elements = value.get_ref<Json::array_t&>();
    // Looks at the first element alone, which is enough because the arrays built here do not mix
    // plain values with objects or arrays.
    if (!elements.empty() && elements.front().is_primitive()) {
      // The move leaves an empty array in the document, and the elements are freed when this local
      // vector goes out of scope at the end of the block.
      const Json::array_t released = std::move(elements);
    } else {
      for (Json& element : elements) Release_Number_Arrays(element);
    }
  }
}

}  // namespace

// Stops at the first value that is not finite. One bad number anywhere makes the answer false for
// the whole run, since the writer leaves out all results and not only the affected load case.
bool fn_Results_Finite(const RunResults& results) {
  for (const LoadCaseResults& record : results.cases) {
    // last_change is written directly by Load_Case and belongs to no table tested here, so it is
    // checked by name.
    if (!Row_Finite(record.summary, kHeadValues) || !std::isfinite(record.summary.last_change)) {
      return false;
    }
    if (record.summary.completed && !Row_Finite(record.summary, kSummaryValues)) return false;
    if (!Rows_Finite(std::span<const NodeResult>(record.nodes), kNodeColumns) ||
        !Rows_Finite(std::span<const LengthStudyPoint>(record.length_study), kLengthColumns)) {
      return false;
    }
  }
  for (const SectionResults& section : results.sections) {
    if (!Row_Finite(section, kCapacityValues)) return false;
    for (const ThrustCurveResults& thrust : section.thrusts) {
      if (!Row_Finite(thrust, kThrustValues) ||
          !Rows_Finite(std::span<const MomentCurvaturePoint>(thrust.points), kCurveColumns)) {
        return false;
      }
    }
  }
  for (const PYCurveResults& curve : results.py_curves) {
    // These members are written by PY_Curve without a column table, so each is tested here by
    // hand.
    if (!std::isfinite(curve.depth) || !Values_Finite(curve.y) || !Values_Finite(curve.p)) {
      return false;
    }
  }
  return Rows_Finite(std::span<const StiffnessPoint>(results.stiffness_matrix.curve),
                     kStiffnessColumns) &&
         Rows_Finite(std::span<const PushoverStep>(results.pushover.steps), kPushoverColumns) &&
         Rows_Finite(std::span<const BucklingPoint>(results.buckling.points), kBucklingColumns) &&
         Row_Finite(results.buckling, kBucklingValues) &&
         Rows_Finite(std::span<const LrfdSectionCheck>(results.lrfd_checks), kLrfdColumns);
}

std::string Results_Json_Text(const RunResults& results) {
  const RunOutcome& outcome = results.outcome;
  // The default object type of nlohmann-json keeps its keys sorted, so the order of the
  // assignments here does not set their order in the text.
  Json document{{"format", "ravok-results"},
                {"schema_version", kResultsSchemaVersion},
                {"engine_version", outcome.engine_version},
                {"input_file", outcome.input_file},
                {"analysis_type", outcome.analysis_type}};
  document["status"] = Status(outcome.status);
  Json warnings = Json::array();
  for (const WarningResult& warning : outcome.warnings) {
    warnings.push_back({{"number", warning.number},
                        {"count", warning.count},
                        {"heading", warning.heading},
                        {"text", warning.text}});
  }
  document["warnings"] = std::move(warnings);
  document["units"] = Units(results.units);
  // This depth has its own check because fn_Results_Finite does not look at it. A value that is
  // not finite costs only this key and not the results.
  if (outcome.ground_surface_known && std::isfinite(outcome.ground_surface_depth)) {
    document["ground_surface_depth"] = outcome.ground_surface_depth;
  }
  // The results of a record with a value that is not a finite number
  // cannot be used and are left out.
  const bool finite = fn_Results_Finite(results);
  // Lets a reader tell arrays left empty because of a bad number from those of a run that had
  // nothing to put in them.
  document["results_complete"] = finite;
  Json sections = Json::array();
  Json curves = Json::array();
  Json cases = Json::array();
  // The three arrays start empty and are added to the document in either case, so their keys exist
  // even when the results are left out.
  if (finite) {
    for (const SectionResults& section : results.sections) sections.push_back(Section(section));
    for (const PYCurveResults& curve : results.py_curves) curves.push_back(PY_Curve(curve));
    for (std::size_t c = 0; c < results.cases.size(); ++c) {
      // Load cases are numbered from 1 in the document: the record at index 0 becomes number 1.
      cases.push_back(Load_Case(static_cast<int>(c + 1), results.cases[c]));
    }
  }
  document["sections"] = std::move(sections);
  document["py_curves"] = std::move(curves);
  document["node_count"] = results.node_count;
  document["load_cases"] = std::move(cases);
  if (finite) Put_Optional_Analyses(document, results);
  // An indent of -1 gives compact text. The replace handler is needed because the default one
  // throws on text that is not valid UTF-8, which a file name may hold.
  std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  // Must follow dump, since it empties the arrays the text is made from.
  Release_Number_Arrays(document);
  return text;
}

}  // namespace ravok
