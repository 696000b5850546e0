#include "text/plot_fields.h"

#include <algorithm>
#include <cmath>

#include "text/number_format.h"

namespace ravok {

void Plot_Int5(std::string& record, long long value) { record += Int_Text(value, 5).view(); }

void Plot_Int3(std::string& record, long long value) { record += Format_Int(value, 3); }

void Plot_IntN(std::string& record, long long value) { record += Format_Int(value, 0); }

namespace {

constexpr std::size_t kLabelColumn = 105;

// A value that is not finite (a stiffness or fitting parameter whose
// computation divided by zero) is written as "NaN" right-aligned in the
// field: one token the host can recognise, and the columns of the fields
// after it stay where the host reads them. `out` holds
// NumberText::kCapacity characters.
int Real15_Chars(char* out, double value) {
  if (!std::isfinite(value)) {
    constexpr std::string_view kNaN = "            NaN";
    std::copy(kNaN.begin(), kNaN.end(), out);
    return static_cast<int>(kNaN.size());
  }
  return Exp_Chars(out, value, 15, 7);
}

}  // namespace

void Plot_Real15(std::string& record, double value) {
  char field[NumberText::kCapacity];
  record.append(field, static_cast<std::size_t>(Real15_Chars(field, value)));
}

void Plot_Real15(OutputFile& plot, double value) {
  Note_Number(plot, value);
  const int written = Real15_Chars(Room_At_Cursor(plot, NumberText::kCapacity), value);
  Advance_Cursor(plot, static_cast<std::size_t>(written));
}

void Plot_Label(OutputFile& plot, std::string_view label) {
  if (plot.cursor < kLabelColumn - 1) Tab_To(plot, static_cast<int>(kLabelColumn));
  Put_Text(plot, label);
}

void Plot_Gap10(std::string& record) { record.append(10, ' '); }

void Plot_Label(std::string& record, std::string_view label) {
  if (record.size() < kLabelColumn - 1) record.resize(kLabelColumn - 1, ' ');
  record += label;
}

void Write_Plot_Record(OutputFile& plot, const std::string& record) {
  // A real field that is not a finite number is written "NaN".
  if (record.find("NaN") != std::string::npos) plot.non_finite_written = true;
  Put_Line(plot, record);
}

}  // namespace ravok
