// Report building blocks and plot records, written to a temporary file and
// compared character by character.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <memory>
#include <string>

#include "report/plot_file.h"
#include "run/units.h"
#include "support/test_support.h"
#include "text/report_writer.h"

namespace ravok::test {
namespace {

class WriterTest : public ::testing::Test {
 protected:
  void Open(bool decimal_comma = false) { Open_Output(file_, dir_.File("out.txt"), decimal_comma); }
  std::string Contents() {
    Close_Output(file_);
    return Read_File(dir_.File("out.txt"));
  }
  TempDir dir_;
  OutputFile file_;
};

TEST_F(WriterTest, HeadingIsCentredBetweenRules) {
  Open();
  Write_Heading(file_, "Problem Title");
  const std::string rule(80, '-');
  EXPECT_EQ(Contents(),
            "\n" + rule + "\n" + std::string(34, ' ') + "Problem Title\n" + rule + "\n\n");
}

TEST_F(WriterTest, LabelledLinesPutTheValueAtColumn56) {
  Open(/*decimal_comma=*/true);
  Write_Labelled_Number(file_, "Ground Slope Angle", 5.0, "degrees");
  Write_Labelled_Int(file_, "Number of pile sections defined", 3);
  // Text written after a move to the left overwrites what is there, and the
  // rest of the line stays, as with a Fortran T edit descriptor.
  Put_Text(file_, "A label long enough to run past the value column of the line");
  Tab_To(file_, 56);
  Put_Line(file_, "= x");
  const std::string pad = std::string(56 - 1 - 18, ' ');
  EXPECT_EQ(Contents(), "Ground Slope Angle" + pad + "=     5,000000 degrees\n" +
                            "Number of pile sections defined" + std::string(24, ' ') +
                            "=            3\n" +
                            "A label long enough to run past the value column of the= xne\n");
}

// A label that reaches the value column keeps all its text: "= " follows it
// after one blank. A 55-character label still gets "= " exactly in column 56.
TEST_F(WriterTest, LabelsAreNeverOverwrittenByTheValue) {
  Open();
  const std::string long_label =
      "   Option 1: Geologic Strength Index for layer  at top of layer";  // 63 characters
  const std::string label55(55, 'x');
  Write_Labelled_Int(file_, long_label, 40);
  Put_Label(file_, label55);
  Put_Line(file_, "free head");
  EXPECT_EQ(Contents(), long_label + " =           40\n" + label55 + "= free head\n");
}

// The general text cell: w - len spare blanks, the larger half before.
TEST_F(WriterTest, TextCellsOfAnyWidthCentreTheText) {
  Open();
  Write_Text_Cell(file_, "Load", 7);  // 3 spare: 2 before, 1 after
  Put_Text(file_, "|");
  Write_Text_Cell(file_, "Case", 4);  // no spare
  Put_Text(file_, "|");
  Write_Text_Cell(file_, "Combination", 4);  // too long: written whole
  Put_Line(file_, "|");
  EXPECT_EQ(Contents(), "  Load |Case|Combination|\n");
}

TEST_F(WriterTest, CellsAndLongTexts) {
  Open();
  Write_Text_Cell(file_, "SoftClay  ", 13);
  Put_Text(file_, "|");
  Write_Int_Cell(file_, 42, 5);
  Write_Int_Cell(file_, 7, 0);  // outside 1..16: width 10
  Put_Blanks(file_, 2);
  Put_Line(file_, "|");
  Write_Long_Text(file_, std::string(80, 'a') + std::string(80, ' ') + "tail");
  EXPECT_EQ(Contents(), "  SoftClay   |   42         7  |\n" + std::string(80, 'a') + "\ntail\n");
}

TEST_F(WriterTest, RewindDiscardsWhatWasWritten) {
  Open();
  Put_Line(file_, "written while reading the input");
  Rewind_Output(file_);
  Put_Line(file_, "report");
  EXPECT_EQ(Contents(), "report\n");
}

// An existing file is written over in place: whatever its length before,
// it holds the new text alone afterwards, also when a rewind follows text
// already handed to the file (a line longer than a block is written at once).
TEST_F(WriterTest, AnExistingFileHoldsOnlyTheNewText) {
  struct Case {
    std::size_t old_length;
    bool rewind_after_long_line;
  };
  const Case cases[] = {{0, false}, {3, false}, {100000, false}, {100000, true}, {10, true}};
  for (const Case& c : cases) {
    Write_File(dir_.File("out.txt"), std::string(c.old_length, 'o'));
    Open();
    if (c.rewind_after_long_line) {
      Put_Line(file_, std::string(150000, 'x'));
      Rewind_Output(file_);
    }
    Put_Line(file_, "new report");
    EXPECT_EQ(Contents(), "new report\n") << c.old_length << " " << c.rewind_after_long_line;
  }
}

// A plain file is made anew; a file reached through a symbolic link or
// with a second name is written through, so that the link and the other
// name stay and show the new text.
TEST_F(WriterTest, LinkedFilesAreWrittenThrough) {
  const std::string target = dir_.File("target.txt");
  Write_File(target, "old text, longer than the new one\n");
  ASSERT_EQ(symlink(target.c_str(), dir_.File("out.txt").c_str()), 0);
  Open();
  Put_Line(file_, "new");
  EXPECT_EQ(Contents(), "new\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("out.txt")));
  EXPECT_EQ(Read_File(target), "new\n");

  std::filesystem::remove(dir_.File("out.txt"));
  Write_File(dir_.File("out.txt"), "old");
  ASSERT_EQ(link(dir_.File("out.txt").c_str(), dir_.File("other.txt").c_str()), 0);
  Open();
  Put_Line(file_, "second");
  EXPECT_EQ(Contents(), "second\n");
  EXPECT_EQ(Read_File(dir_.File("other.txt")), "second\n");
}

// Lines are handed to the file in blocks: a report of many lines, a line
// longer than a block and lines rewritten by tabs to the left all arrive
// whole and in order.
TEST_F(WriterTest, LargeReportsArriveWholeAcrossBlocks) {
  Open(/*decimal_comma=*/true);
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    Put_Text(file_, "row " + std::to_string(i) + " ..........");
    Tab_To(file_, 8);
    Write_Number(file_, i + 0.25, 12);
    Tab_To(file_, 30);
    Put_Text(file_, "|");
    End_Line(file_);
    const std::string row = "row " + std::to_string(i) + " ..........";
    std::string cell = Format_Number_Cell(i + 0.25, 12);
    Use_Decimal_Comma(cell);
    std::string line = row.substr(0, 7) + cell;
    if (row.size() > line.size()) line += row.substr(line.size());
    line.resize(29, ' ');
    expected += line + "|\n";
  }
  const std::string long_line(200000, 'x');
  Put_Line(file_, long_line);
  Put_Blank_Lines(file_, 2);
  expected += long_line + "\n\n\n";
  EXPECT_EQ(Contents(), expected);
}

// A text in memory receives the bytes a file would, for the sequences where
// the two could part: text handed over before a rewind, lines across
// blocks and rewritten by tabs, raw bytes after an open line, and text sent
// after the close (dropped by both).
TEST(OutputSinks, TextInMemoryHoldsTheBytesOfTheFile) {
  struct Case {
    const char* what;
    void (*write)(OutputFile&);
  };
  const Case cases[] = {
      {"rewind after text handed over",
       [](OutputFile& f) {
         for (int i = 0; i < 3000; ++i)
           Put_Line(f, "read while the input is read, line " + std::to_string(i));
         Put_Line(f, std::string(150000, 'x'));
         Rewind_Output(f);
         Put_Line(f, "report");
       }},
      {"rows across blocks",
       [](OutputFile& f) {
         for (int i = 0; i < 5000; ++i) {
           Put_Text(f, "row " + std::to_string(i) + " ..........");
           Tab_To(f, 8);
           Write_Number(f, i + 0.25, 12);
           Tab_To(f, 40);
           Put_Text(f, "|");
           End_Line(f);
         }
       }},
      {"bytes after an open line",
       [](OutputFile& f) {
         Put_Text(f, "open");
         Put_Bytes(f, "{\n  \"a\": 1\n}\n");
       }},
      {"text after the close",
       [](OutputFile& f) {
         Put_Line(f, "kept");
         Close_Output(f);
         Put_Line(f, "dropped");
         Put_Bytes(f, "dropped too");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    OutputFile file;
    ASSERT_TRUE(Open_Output(file, dir.File("out.txt"), true));
    c.write(file);
    EXPECT_TRUE(Close_Output(file));
    OutputFile memory;
    Open_Memory_Output(memory, "(memory)", true);
    c.write(memory);
    EXPECT_TRUE(Close_Output(memory));
    const std::string written = Read_File(dir.File("out.txt"));
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(memory.text == written) << First_Difference(written, memory.text);
  }
}

TEST(PlotRecords, FieldsAndLabelsSitInTheirColumns) {
  std::string record;
  Plot_Int5(record, 3);
  Plot_Int5(record, 123456);
  Plot_Gap10(record);
  Plot_Real15(record, -123.4567);
  Plot_Int3(record, 7);
  Plot_IntN(record, 12);
  Plot_Label(record, "Line 99: label");
  EXPECT_EQ(record.substr(0, 40), "    3*****           -0.1234567E+03  712");
  EXPECT_EQ(record.size(), 104u + 14u);
  EXPECT_EQ(record.substr(104), "Line 99: label");
  EXPECT_EQ(record.substr(40, 64), std::string(64, ' '));
}

TEST(PlotRecords, RecordsOfAnalysesNotRequested) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.i_Analysis_Type = 3;
  state->model.options.IUNITS = 1;
  Open_Output(state->plot, dir.File("plot.txt"), /*decimal_comma=*/true);
  Write_Plot_Line1(*state);
  Write_Plot_Line6_None(*state);
  Write_Plot_Line16_None(*state);
  Write_Plot_Line18_None(*state);
  Close_Output(state->plot);
  const std::string pad6(99, ' ');
  const std::string expected =
      "    3    1    0\n"
      "    0" +
      pad6 + "Line 6 : number of output p-y curves\n" + "    0    0    0" + std::string(89, ' ') +
      "Line 16: Number pushover steps computed, pushover BC type\n" +
      "    0  0.0000000E+00  0.0000000E+00" + std::string(69, ' ') +
      "Line 18: Number of buckling points computed, Vtop, Mtop\n";
  EXPECT_EQ(Read_File(dir.File("plot.txt")), expected);
}

TEST(UnitLabels, BothSystems) {
  const UnitLabels us = Unit_Labels_For(1);
  const UnitLabels si = Unit_Labels_For(2);
  EXPECT_EQ(us.depth + us.dimension + us.length + us.force + us.stress + us.soil_strength,
            "ftininlbspsipsf");
  EXPECT_EQ(us.line_load + us.unit_weight + us.subgrade + us.moment, "lb/inpcfpciin-lb");
  EXPECT_EQ(si.depth + si.dimension + si.length + si.force + si.stress + si.soil_strength,
            "mmmmkNkPakPa");
  EXPECT_EQ(si.line_load + si.unit_weight + si.subgrade + si.moment, "kN/mkN/m3kN/m3kN-m");
}

}  // namespace
}  // namespace ravok::test
