// The end-of-run checks on the output files: a result printed as "NaN" or
// "Infinity" ends the run with Runtime Error 97 whatever its outcome; a file
// whose writes failed with Runtime Error 96.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "api/output_checks.h"
#include "report/plot_file.h"
#include "run/run_state.h"
#include "support/test_support.h"
#include "text/plot_fields.h"
#include "text/report_writer.h"

namespace ravok::test {
namespace {

struct Files {
  Files() : state(std::make_unique<RunState>()) {
    Open_Output(state->report, dir.File("r.out"), false);
    Open_Output(state->plot, dir.File("r.plt"), false);
    Open_Output(state->messages, dir.File("r.msg"), false);
  }
  ~Files() {
    Close_Output(state->report);
    Close_Output(state->plot);
    Close_Output(state->messages);
  }
  TempDir dir;
  std::unique_ptr<RunState> state;
};

TEST(OutputChecks, ValueThatIsNotFiniteIsRuntimeError97) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    void (*write)(RunState&, double);
    double value;
    int status;  // after the check, from a run without error
  };
  const Case cases[] = {
      {"report cell", [](RunState& s, double v) { Write_Number(s.report, v, 12); }, nan, 297},
      {"report exponent", [](RunState& s, double v) { Put_Exp(s.report, v, 12, 4); }, -inf, 297},
      {"message fixed", [](RunState& s, double v) { Put_Fixed(s.messages, v, 10, 3); }, inf, 297},
      {"plot field", [](RunState& s, double v) { Plot_Real15(s.plot, v); }, nan, 297},
      {"plot record",
       [](RunState& s, double v) {
         std::string record;
         Plot_Real15(record, v);
         Write_Plot_Record(s.plot, record);
       },
       inf, 297},
      {"finite values", [](RunState& s, double v) { Write_Number(s.report, v, 12); }, 1.0e300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files;
    RunState& s = *files.state;
    c.write(s, c.value);
    End_Line(s.report);
    Check_Outputs_Before_End(s);
    EXPECT_EQ(s.i_Error_Code, c.status);
    if (c.status == 0) continue;
    Close_Output(s.messages);
    EXPECT_NE(Read_File(files.dir.File("r.msg")).find("**** Runtime Error No. 97 ****"),
              std::string::npos);
  }
}

// Whatever ended the run, a value printed as "NaN" makes its results
// unusable: 97 takes the place of load cases without solution and of an
// error raised after the value was printed (whose block stays), so that the
// status is the same with and without a JSON results file. Only a file that
// lost text keeps Runtime Error 96.
TEST(OutputChecks, NonFiniteValueIsRuntimeError97WhateverTheOutcome) {
  struct Case {
    const char* name;
    int status;  // before the check
    int load_cases, converged;
    int expected;
  };
  const Case cases[] = {
      {"a load case without solution", 0, 2, 1, 297},
      {"an input error after the value", 192, 0, 0, 297},
      {"a runtime error after the value", 216, 0, 0, 297},
      {"a file that lost text", 296, 1, 1, 296},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files;
    RunState& s = *files.state;
    s.i_Error_Code = c.status;
    s.load_case_count = c.load_cases;
    s.converged_case_count = c.converged;
    Write_Number(s.report, std::nan(""), 12);
    End_Line(s.report);
    Check_Outputs_Before_End(s);
    EXPECT_EQ(s.i_Error_Code, c.expected);
    Close_Output(s.report);
    EXPECT_NE(Read_File(files.dir.File("r.out")).find("**** Runtime Error No. 97 ****"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace ravok::test
