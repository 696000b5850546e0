// The keyword dispatcher and the free-format statement reader.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "input/input_text.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

const std::string kOptions = "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\n";

// Keywords must match in case and start in the first column, so "Title" and " TITLE" both fail. A
// blank line between sections is not skipped either; it is echoed as an empty line. Status 199 is
// 100 plus the error number.
TEST(InputReader, UnrecognizedOrMisplacedLinesAreInputError99) {
  struct Case {
    const char* name;
    std::string text;
    const char* echoed;
  };
  const Case cases[] = {
      {"lower-case keyword", "RAVOKP10\nTitle\n", "Title"},
      {"leading blank", "RAVOKP10\n TITLE\n", " TITLE"},
      {"blank line between sections", "RAVOKP10\n" + kOptions + "\nEND\n", ""},
      {"data where a keyword belongs", "RAVOKP10\n" + kOptions + "12.5 3\nEND\n", "12.5 3"},
  };
  for (const Case& c : cases) {
    const ReadResult result = Read_Input(c.text);
    EXPECT_EQ(result.status(), 199) << c.name;
    const std::string block = std::string("\n\n***** Input Error No. 99 *****\n\n") +
                              "The following line is unrecognized or is out-of-order\n\n" +
                              c.echoed + "\n\n\n";
    EXPECT_NE(result.report.find(block), std::string::npos) << c.name << result.report;
    EXPECT_NE(result.messages.find(block), std::string::npos) << c.name;
    EXPECT_NE(result.report.find("Ravok ended prematurely due to input error number INP00099"),
              std::string::npos);
  }
}

TEST(InputReader, EndWithTrailingBlanksEndsTheInputAndLaterLinesAreNotRead) {
  // The text mixes both kinds of line end, with and without a carriage return. Had the line after
  // END been read, it would have stopped the run with error 99.
  const ReadResult result = Read_Input("RAVOKP10\r\n" + kOptions + "END   \r\nanything at all\n");
  EXPECT_EQ(result.status(), 0) << result.report;
}

TEST(InputReader, FileEndingBeforeEndIsError32) {
  const ReadResult result = Read_Input("RAVOKP10\n" + kOptions);
  EXPECT_EQ(result.status(), 132);
  EXPECT_NE(result.report.find("**** Input Data Error No. 32 ****\n\n"
                               "Problem:  The input data file ends before the line \"END\".\n"
                               "          The reader was expecting: a section keyword or "
                               "\"END\".\n"),
            std::string::npos)
      << result.report;
  // Five title lines are wanted and two are given, so the file ends inside the section and the
  // message names a title line instead of a section keyword.
  const ReadResult in_title = Read_Input("RAVOKP10\nTITLE\none\ntwo\n");
  EXPECT_EQ(in_title.status(), 132);
  EXPECT_NE(in_title.report.find("a title line (TITLE)"), std::string::npos);
}

TEST(InputReader, TitleLinesAreKeptWhole) {
  // Blank lines count toward the five, which puts "fifth" at index 4. The comma and the outer
  // blanks of the first line survive because a title line is not split into values.
  const ReadResult result =
      Read_Input("RAVOKP10\nTITLE\n  Pier 7, shaft B  \nsecond\n\n\nfifth\n" + kOptions + "END\n");
  ASSERT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.title[0], "  Pier 7, shaft B  ");
  EXPECT_EQ(result.state->model.title[4], "fifth");
}

// Statements read through the run state, from a small text.
class StatementTest : public ::testing::Test {
 protected:
  ReadResult Read(const std::string& lines) {
    // This read just supplies a run state, and its status is not checked; the statement text then
    // replaces the input.
    ReadResult result = Read_Input("RAVOKP10\nEND\n");
    Load_Input_Text(result.state->input, lines);
    return result;
  }
};

TEST_F(StatementTest, SeparatorsContinuationAndLeftovers) {
  ReadResult result = Read("0.5,10 ,  2\n1 2\n3 4 5 6\n'quoted text' -1.5D+02\n");
  RunState& state = *result.state;
  double a = 0, b = 0, c = 0;
  ASSERT_TRUE(Read_Statement(state, "three values", {Real("a", a), Real("b", b), Real("c", c)}));
  EXPECT_DOUBLE_EQ(a, 0.5);
  EXPECT_DOUBLE_EQ(b, 10.0);
  EXPECT_DOUBLE_EQ(c, 2.0);
  // A statement continues on the next line when it needs more values; the
  // values left on its last line are ignored.
  int i1 = 0, i2 = 0, i3 = 0;
  ASSERT_TRUE(
      Read_Statement(state, "three integers", {Int("i1", i1), Int("i2", i2), Int("i3", i3)}));
  EXPECT_EQ(i1 * 100 + i2 * 10 + i3, 123);
  std::string text;
  double d = 0;
  ASSERT_TRUE(Read_Statement(state, "text and number", {Text("text", text), Real("d", d)}));
  EXPECT_EQ(text, "quoted text");
  EXPECT_DOUBLE_EQ(d, -150.0);
}

TEST_F(StatementTest, ValuesThatCannotBeReadAreError33) {
  struct Case {
    const char* line;
    bool integer;
    const char* expected;
  };
  const Case cases[] = {
      {"abc 1\n", false, "is not a number."},
      {"1.5\n", true, "is not a whole number."},
      {"1,,2\n", false, "is not a value (two commas leave an empty field)."},
      {"NaN 1\n", false, "is not a number."},
      {"1e999 1\n", false, "is not a number."},
      {"99999999999\n", true, "is not a whole number."},
      {"3*0\n", true, "is not a whole number."},
  };
  for (const Case& c : cases) {
    ReadResult result = Read(c.line);
    double real1 = 0, real2 = 0;
    int whole = 0;
    const bool ok = c.integer ? Read_Statement(*result.state, "a count", {Int("whole", whole)})
                              : Read_Statement(*result.state, "two values",
                                               {Real("real1", real1), Real("real2", real2)});
    EXPECT_FALSE(ok) << c.line;
    EXPECT_EQ(result.state->i_Error_Code, 133) << c.line;
  }
}

TEST_F(StatementTest, EndOfFileInsideAStatementIsError32) {
  ReadResult result = Read("1 2\n");
  double a = 0, b = 0, c = 0;
  EXPECT_FALSE(
      Read_Statement(*result.state, "three values", {Real("a", a), Real("b", b), Real("c", c)}));
  EXPECT_EQ(result.state->i_Error_Code, 132);
}

// A host that sets a decimal-comma locale for its own output must not change
// how the input's numbers are read. The set-up installs de_DE.UTF-8.
TEST(InputReader, NumbersReadTheSameUnderADecimalCommaLocale) {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing (tools/setup.sh generates it)";
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  const ReadResult result = Read_Input(Input_With("LOADING\n1\n1 1 2.5E+01 0.125 -1.5D2 1\n"));
  std::setlocale(LC_NUMERIC, previous.c_str());
  ASSERT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.options.MaxDeflectionLimit, 100.0);
  EXPECT_EQ(result.state->model.options.ConvergenceTolerance, 1.0e-5);
  const LoadCase& load_case = result.state->model.loading.load_cases[0];
  EXPECT_EQ(load_case.value1, 25.0);
  EXPECT_EQ(load_case.value2, 0.125);
  EXPECT_EQ(load_case.axial_thrust, -150.0);
}

// Fortran-style reals: D or E exponents, a plus sign, values below the
// smallest double read as zero of their sign, values beyond the largest and
// forms that are not numbers refused with Input Data Error 33. The largest
// double is a number, which the range of a head shear then refuses (Input
// Data Error 92).
TEST(InputReader, RealValueForms) {
  struct Case {
    const char* text;
    double value;  // read value; NaN: refused
  };
  const double refused = std::nan("");
  const Case cases[] = {{"2.54D-07", 2.54e-7}, {"+1.5", 1.5},       {"-.5e+1", -5.0},
                        {"7.", 7.0},           {"1e-400", 0.0},     {"-1E-400", -0.0},
                        {"0.001d-330", 0.0},   {"1e309", refused},  {"1.5.2", refused},
                        {"nan", refused},      {"inf", refused},    {"1e", refused},
                        {"0x10", refused},     {"12e+3x", refused}, {"1E15", 1e15}};
  for (const Case& c : cases) {
    const ReadResult result =
        Read_Input(Input_With("LOADING\n1\n1 1 " + std::string(c.text) + " 0 0 1\n"));
    if (std::isnan(c.value)) {
      EXPECT_EQ(result.status(), 133) << c.text;
      continue;
    }
    ASSERT_EQ(result.status(), 0) << c.text << result.report;
    const double read = result.state->model.loading.load_cases[0].value1;
    EXPECT_EQ(read, c.value) << c.text;
    EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
  }
  EXPECT_EQ(Read_Input(Input_With("LOADING\n1\n1 1 1E308 0 0 1\n")).status(), 192);
}

}  // namespace
}  // namespace ravok::test

namespace ravok::test {
namespace {

// Warning 360 names every data line whose statement ended before its
// values did: "25,0" reads as 25 and 0 and shifts the rest of the load case.
TEST(InputReader, ValuesLeftUnreadOnALineAreWarning360) {
  struct Case {
    const char* name;
    std::string loading;
    int warned_line;  // 0: no warning
  };
  const Case cases[] = {
      {"every value read", "LOADING\n1\n1 1 25.0 0 0 1\n", 0},
      {"decimal comma", "LOADING\n1\n1 1 25,0 0 0 1\n", 22},
      {"statement over two lines", "LOADING\n1\n1 1 25.0\n0 0 1 7\n", 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Input(Input_With(c.loading));
    ASSERT_EQ(result.status(), 0) << result.report;
    const int count = result.state->warnings.run_count[360];
    if (c.warned_line == 0) {
      EXPECT_EQ(count, 0);
      EXPECT_FALSE(Contains(result.messages, "Warning 360"));
      continue;
    }
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Contains(result.messages, "**** Warning 360 ****\nLine " +
                                              std::to_string(c.warned_line) +
                                              " of the input data file holds more values"));
  }
}

}  // namespace
}  // namespace ravok::test

namespace ravok::test {
namespace {

// Warning 361 names every statement whose first line held too few values:
// the line, how many values it held and the statement needed, and the
// lines the rest came from. The values are read all the same.
TEST(InputReader, StatementsContinuedOnLaterLinesAreWarning361) {
  struct Case {
    const char* name;
    std::string loading;
    int count;
    std::string message;  // the warning's lines in the message file
  };
  const std::string load_case =
      "load case: number, type, value 1, value 2, axial thrust, pile-length study switch "
      "(LOADING)";
  const Case cases[] = {
      {"every value on its line", "LOADING\n1\n1 1 25.0 0 0 1\n", 0, ""},
      {"one line more", "LOADING\n1\n1 1 25.0\n0 0 1\n", 1,
       "**** Warning 361 ****\n"
       "Line 22 of the input data file holds only 3 of the 6 values of the\n" +
           load_case +
           ";\nthe rest were read from line 23:\n"
           "  Line 22: 1 1 25.0\n  Line 23: 0 0 1\n"},
      {"two lines more", "LOADING\n1\n1 1\n25.0 0\n0 1\n", 1,
       "the rest were read from lines 23 to 24:\n  Line 22: 1 1\n  Line 24: 0 1\n"},
      {"a blank line before the count", "LOADING\n\n1\n1 1 25.0 0 0 1\n", 1,
       "Line 21 of the input data file holds only 0 of the 1 values of the\n"
       "number of load cases (LOADING);\nthe rest were read from line 22:\n"
       "  Line 21:\n  Line 22: 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Input(Input_With(c.loading));
    ASSERT_EQ(result.status(), 0) << result.report;
    EXPECT_EQ(result.state->warnings.run_count[361], c.count);
    EXPECT_DOUBLE_EQ(result.state->model.loading.load_cases[0].value1, 25.0);
    if (c.count == 0) {
      EXPECT_FALSE(Contains(result.messages, "Warning 361"));
    } else {
      EXPECT_TRUE(Contains(result.messages, c.message));
    }
  }
}

// The text between "Problem:" and the empty line that ends the block.
std::string Problem_Text(const std::string& report) {
  const std::size_t start = report.find("Problem:");
  if (start == std::string::npos) return "";
  return report.substr(start, report.find("\n\n", start) - start + 1);
}

// An error on a value of a statement that continued onto a later line says
// which line the value came from, how many values the statement's first line
// held, and quotes that first line as well.
TEST(InputReader, ErrorsOnContinuedStatementsNameTheirFirstLine) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string problem;
  };
  const Case cases[] = {
      // The top line of a weak rock layer one value short: its k_rm is the
      // unit weight of the bottom line.
      {"range error on a value of the next line",
       Input_With("SOIL LAYERS\n1\n10 0.0 50.0\n140.0 400.0 100000.0 50.0\n"
                  "145.0 450.0 120000.0 60.0 0.0005\n"),
       192,
       "Problem:  The k_rm at the top of soil layer 1 (SOIL LAYERS) =  0.1450E+03 is not valid.\n"
       "          It must be greater than 0 and at most 0.01.\n"
       "          The value was read from line 24: line 23, where its statement begins,\n"
       "          holds only 4 of the 5 values the statement needs, and a statement\n"
       "          continues on the following lines until it has them all.\n"
       "          Line 23: 140.0 400.0 100000.0 50.0\n"
       "          Line 24: 145.0 450.0 120000.0 60.0 0.0005\n"
       "Solution: Correct the value in the input data file.\n"
       "          If line 23 lacks a value, complete it there.\n"},
      {"range error on a value of the first line",
       Input_With("SOIL LAYERS\n1\n1 0.0 70.0\n-50.0 400.0\n0.02\n"), 192,
       "Problem:  The effective unit weight at the top of soil layer 1 (SOIL LAYERS) = "
       "-0.5000E+02 is not valid.\n"
       "          It must be 0 or between 1.0E-15 and 1.0E+15.\n"
       "          Line 23, where the statement begins, holds only 2 of the 3 values the\n"
       "          statement needs: it took the rest from line 24, as a statement\n"
       "          continues on the following lines until it has them all.\n"
       "          Line 23: -50.0 400.0\n"
       "Solution: Correct the value in the input data file.\n"
       "          If line 23 lacks a value, complete it there.\n"},
      // The last property line one value short takes the keyword after it.
      {"a keyword read as a value",
       Input_With("SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n"
                  "55.0 1100.0\n"),
       133,
       "Problem:  The value \"END\" on line 25 of the input data file is not a number.\n"
       "          It was read for: bottom property line of soil layer 1, SoftClay: unit weight, "
       "c, eps50 (SOIL LAYERS).\n"
       "          The value was read from line 25: line 24, where its statement begins,\n"
       "          holds only 2 of the 3 values the statement needs, and a statement\n"
       "          continues on the following lines until it has them all.\n"
       "          Line 24: 55.0 1100.0\n"
       "          Line 25: END\n"
       "Solution: Correct the value in the input data file.\n"
       "          If line 24 lacks a value, complete it there.\n"},
      {"a count after a blank line", Input_With("SOIL LAYERS\n\n99\n"), 190,
       "Problem:  The number of soil layers (SOIL LAYERS) is 99.\n"
       "          The allowed range is 1 to 40.\n"
       "          Line 22 continues a statement that begins on line 21, which holds only\n"
       "          0 of the 1 values the statement needs: a statement continues on the\n"
       "          following lines until it has them all.\n"
       "          Line 21:\n"
       "          Line 22: 99\n"
       "Solution: Correct the count in the input data file.\n"
       "          If line 21 lacks a value, complete it there.\n"},
      {"the file ending inside a statement", "RAVOKP10\n" + kOptions + "LOADING\n1\n1 1 25.0\n",
       132,
       "Problem:  The input data file ends before the line \"END\".\n"
       "          The reader was expecting: load case: number, type, value 1, value 2, axial "
       "thrust, pile-length study switch (LOADING).\n"
       "          It begins on line 8 and has 3 of the 6 values it needs.\n"
       "Solution: Complete the input data file; its last line must be \"END\".\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult result = Read_Input(c.input);
    EXPECT_EQ(result.status(), c.status);
    EXPECT_EQ(Problem_Text(result.report), c.problem);
    EXPECT_EQ(Problem_Text(result.messages), c.problem);
  }
}

}  // namespace
}  // namespace ravok::test

namespace ravok::test {
namespace {

// A load case written over two lines is the same load case: the run gives
// the same pile-head deflection, and ends with Warning 361 in its status and
// in the warnings summary of the report.
TEST(InputReader, AContinuedStatementIsReadAsOneAndTheRunEndsWithWarning361) {
  Problem one_line;
  Problem two_lines;
  two_lines.load_cases = {"1 20000.0\n0.0 100000.0 1"};
  const RunOutputWithResults reference = Run_Input_With_Results(Input_Of(one_line));
  const RunOutputWithResults continued = Run_Input_With_Results(Input_Of(two_lines));
  ASSERT_EQ(reference.status, 0) << reference.report;
  EXPECT_EQ(continued.status, -361) << continued.messages;
  ASSERT_EQ(continued.results.cases.size(), 1U);
  EXPECT_EQ(continued.results.cases[0].summary.head_deflection,
            reference.results.cases[0].summary.head_deflection);
  EXPECT_TRUE(
      Contains(continued.report,
               "The following warning was reported 1 times\n\n"
               "**** Warning - Possible Input Data Error ****\n\n"
               "One or more statements of the input data file hold fewer values on their\n"));
}

}  // namespace
}  // namespace ravok::test
