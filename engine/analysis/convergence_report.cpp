/*
 * Turns the measures left by the last solution into an error block, an estimate of the iterations
 * still needed and advice on the limit and the tolerance, then stops the load case. The measures
 * are printed first, the recommendations next, and the cycle advice last, when a cycle was found.
 * All of it reads the solver and load-case state as it stands, so it has to run before another
 * solution overwrites them. The wording and the tolerance ceiling follow the unit system of the
 * run.
 */
#include "analysis/convergence_report.h"

#include <cmath>
#include <string>

#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// "label", E12.4, a blank and the length unit, and a blank line.
void Write_Measure(RunState& state, const char* label, double value) {
  OutputFile& report = state.report;
  Put_Text(report, label);
  Put_Exp(report, value, 12, 4);
  Put_Line(report, " " + state.labels.length);
  Put_Blank_Lines(report, 1);
}

// Advice to raise the tolerance above the largest change of deflection.
void Write_Raise_Tolerance(RunState& state, bool us, double dymax) {
  // Both callers come here only with dymax below the 0.0001 inch or 0.00000254 meter ceiling, so
  // the value suggested as a lower bound never contradicts the ceiling named in the closing
  // sentence.
  OutputFile& report = state.report;
  Put_Line(
      report,
      "The current value for convergence tolerance is less than the recommended upper limit of ");
  Put_Line(report, us ? "0.0001 inches, so a solution is possible if the convergence tolerance is "
                        "raised to a value "
                      : "0.00000254 meters, so a solution is possible if the convergence tolerance "
                        "is raised to a value ");
  Put_Text(report, "greater than ");
  Put_Exp(report, dymax, 12, 4);
  Put_Line(report, " " + state.labels.length + ".");
  Put_Blank_Lines(report, 1);
  Put_Line(report, us ? "It is recommended that the convergence tolerance not be raised above "
                        "0.0001 inches."
                      : "It is recommended that the convergence tolerance not be raised above "
                        "0.00000254 meters.");
  Put_Blank_Lines(report, 1);
}

// The analysis of convergence performance: an estimate of the iterations
// needed, E = |limit + (dYmax - tolerance) / Delta dYmax|, from the rate at
// which the largest change fell in the last iteration, and the advice that
// follows from it.
void Write_Recommendations(RunState& state) {
  OutputFile& report = state.report;
  const Options& options = state.model.options;
  const bool us = Is_Us_Customary(options);
  const int limit = options.IterationsLimit;
  const double tolerance = options.ConvergenceTolerance;
  const double dymax = state.solver.dYmax;
  const double delta = state.solver.delta_dYmax;
  // The same length in both systems: 0.0001 in times 0.0254 m/in is 2.54e-6 m. It serves as the
  // ceiling for the tolerance and as the mark that splits the advice by dymax.
  const double small = us ? 0.0001 : 2.54e-6;
  const std::string dashes(77, '-');
  Write_Lines(
      report,
      {dashes, "         Analysis of Convergence Performance and Recommendations for         ",
       "         Modification of Iterations Limit and Convergence Tolerance          ", dashes, "",
       "The following recommendations are made on the basis of an analysis of ",
       "convergence performance for the last analysis. ", ""});

  // Extrapolates linearly from the last change. With limit 100, dymax 3e-5, tolerance 1e-5 and
  // delta 1e-6 the excess of 2e-5 takes 20 more iterations, giving 120. The absolute value keeps
  // the estimate from being negative whatever the sign of delta.
  const double estimate = std::fabs(limit + (dymax - tolerance) / delta);
  // A zero delta gives infinity, or NaN when dymax also equals the tolerance. Returning from this
  // branch keeps such a value away from the integer conversion below, which has no defined result
  // for it.
  if (!std::isfinite(estimate)) {
    Write_Lines(report, {"The estimated number of iterations needed to obtain a solution cannot be "
                         "computed.",
                         "for the current convergence limit values.", ""});
    // Raising the tolerance is advised only when it is still under the ceiling and the last change
    // is too, since otherwise no permitted tolerance would accept that solution. US runs also need
    // a limit of at most 1000; metric runs skip that test, here and in the matching condition
    // further down.
    const bool raise = us ? (tolerance < small && limit <= 1000 && dymax < small)
                          : (tolerance < small && dymax < small);
    if (raise) Write_Raise_Tolerance(state, us, dymax);
    return;
  }
  // Truncated towards zero; an estimate beyond the range of an integer is
  // held at its largest value (it then reads as "greater than 1000").
  const long long n = estimate >= 2147483647.0 ? 2147483647LL : static_cast<long long>(estimate);
  Write_Lines(report, {"The estimated number of iterations needed to obtain a solution for the "
                       "current convergence ",
                       "tolerance value is " + std::to_string(n) + " iterations.", ""});
  if (tolerance < small && (!us || limit <= 1000)) {
    // An estimate of exactly 1000 falls between the two tests and gets neither text.
    if (n < 1000) {
      Put_Line(report,
               "A solution may be possible by increasing the maximum number of iterations to above "
               "this value.");
    } else if (n > 1000) {
      Write_Lines(
          report,
          {us ? "The estimated number of iterations required to obtain a solution is greater "
                "than 1000, so a "
              : "The estimated number of iterations required to obtain a solution is greater "
                "than 1,000, so a ",
           "solution can only be obtained if the convergence tolerance is increased in value.",
           ""});
    }
    // This test and the dymax >= small test that follows exclude each other, so a report either
    // advises a higher tolerance or goes on to judge whether changed criteria can help at all.
    if (dymax < small) Write_Raise_Tolerance(state, us, dymax);
  }
  if (dymax >= small) {
    // With both the estimate and the limit under 1000 there is still room to iterate, so the
    // report suggests a limit of 1000 and returns before the text that calls the pile overloaded.
    if (n < 1000 && limit < 1000) {
      Write_Lines(report,
                  {"The analysis of convergence performance found that it is not likely that a ",
                   "solution can be obtained by changing the solution criteria for this problem. ",
                   "However, the maximum number of iterations is less than 1000, so a solution ",
                   "may be obtained by raising the maximum number of iterations to 1000.", ""});
      return;
    }
    // Reached with the estimate or the limit at 1000 or more. An estimate of exactly 1000 under a
    // lower limit is left without a verdict; for example, n = 1000 with limit 500 writes nothing,
    // while n = 1001 with limit 500 writes the text.
    if (!(n == 1000 && limit < 1000)) {
      Write_Lines(
          report,
          {"The analysis of convergence performance found that it is not possible to obtain a ",
           "solution by changing the solution criteria for this problem. This indicates that  ",
           "the pile is loaded above its structural and/or geotechnical capacity."});
    }
  }
}

// "node 7", "nodes 7 and 9", "nodes 7 to 9", "nodes 3, 7 to 9 and 12".
std::string Node_List(const IterationCycle& cycle) {
  // Takes a 0-based range index and gives its node numbers. Two neighbours read as a pair, so 7 to
  // 8 becomes "7 and 8", while 7 to 9 keeps "to".
  const auto range = [&cycle](int r) {
    const int first = cycle.first[static_cast<std::size_t>(r)];
    const int last = cycle.last[static_cast<std::size_t>(r)];
    if (first == last) return std::to_string(first);
    return std::to_string(first) + (last == first + 1 ? " and " : " to ") + std::to_string(last);
  };
  // The singular needs one range of one node and no further nodes, because "and others" after it
  // makes the list plural.
  const bool single = cycle.ranges == 1 && cycle.first[0] == cycle.last[0] && !cycle.more;
  std::string text = single ? "node " : "nodes ";
  for (int r = 0; r < cycle.ranges; ++r) {
    // The last range is joined by "and" only when the list ends there. With more set, a comma is
    // kept and the closing "and others" supplies the conjunction, as in "nodes 3, 7 to 9 and
    // others".
    if (r > 0) text += r == cycle.ranges - 1 && !cycle.more ? " and " : ", ";
    text += range(r);
  }
  if (cycle.more) text += " and others";
  return text;
}

// The cycle the iteration settled into, and the option that may end it.
void Write_Cycle_Advice(RunState& state) {
  const IterationCycle& cycle = state.load_case.cycle;
  // Without a detected cycle nothing is written, so the report then ends with the recommendations.
  if (!cycle.found) return;
  Write_Lines(
      state.report,
      {"", "The iteration has settled into a cycle: from one iteration to the next, the",
       "deflections of " + Node_List(cycle) + " move back and forth by more than the tolerance.",
       "The accelerated iteration may converge where this one cycles: add the option line",
       "UseAcceleratedIteration YES", "to the OPTIONS section of the input data file.", ""});
}

}  // namespace

void Report_No_Convergence(RunState& state) {
  OutputFile& report = state.report;
  const Options& options = state.model.options;
  const std::string dashes(36, '-');
  Put_Blank_Lines(report, 2);
  // The heading framed by dashes is the system's own text for this error.
  Write_Lines(report, {dashes, "  ****  Runtime Error No. 10  ****  ", dashes, ""});
  Put_Line(report, "The analysis failed to converge within the limit of " +
                       std::to_string(options.IterationsLimit) + " iterations.");
  Put_Blank_Lines(report, 1);
  Write_Measure(state,
                "Maximum change in nodal deflections                      = ", state.solver.dYmax);
  Write_Measure(state, "Maximum change in nodal deflections from prior iteration = ",
                state.solver.delta_dYmax);
  Write_Measure(state, "Minimum change in nodal deflections in all interations   = ",
                state.load_case.min_dYmax);
  Write_Measure(state, "Specified convergence tolerance on nodal deflections     = ",
                options.ConvergenceTolerance);
  Put_Blank_Lines(report, 1);
  Write_Recommendations(state);
  Write_Cycle_Advice(state);
  // Comes last so that the whole explanation is in the report before the load case is stopped.
  Stop_With_Error(state, "RUN00010", 210);
}

}  // namespace ravok
