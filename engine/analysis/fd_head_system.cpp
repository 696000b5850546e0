// The pile-head equations: after the elimination from the tip, the
// recurrences of nodes 1 to 3 and the two pile-head conditions form a small
// dense system in the deflections of the top nodes and of the two phantom
// nodes above the head. It is solved by Gaussian elimination without row
// exchanges; a vanishing pivot means the pile has no stable solution for the
// current soil moduli (typically a lateral bearing capacity failure).
#include <cmath>
#include <string>

#include "analysis/fd_solver.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/output_file.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr double kSmallPivot = 1.0e-50;

// "A[i,j] = " entries, "b{k} = " and "x{k} = " lines of the dump.
void Write_Matrix_Entry(OutputFile& file, const char* open, int i, int j, double value) {
  Put_Text(file, open);
  Put_Int(file, i, 0);
  if (j > 0) {
    Put_Text(file, ",");
    Put_Int(file, j, 0);
    Put_Text(file, "] = ");
  } else {
    Put_Text(file, "} = ");
  }
  Put_Exp(file, value, 12, 4);
}

void Write_Vector(OutputFile& file, const char* title, const char* open,
                  const std::array<double, 5>& vector) {
  Put_Blank_Lines(file, 2);
  Put_Line(file, title);
  Put_Blank_Lines(file, 2);
  for (int k = 1; k <= 5; ++k) {
    Write_Matrix_Entry(file, open, k, 0, vector[k - 1]);
    End_Line(file);
  }
}

// The text of Runtime Error 11 after its heading, with the dump of the head
// system as it stands when the elimination stops (all 25 entries, whatever
// the order).
void Write_Small_Pivot_Text(OutputFile& file, const SolverState& s, std::string_view problem,
                            int node, double pivot) {
  Put_Line(file, problem);
  Put_Text(file, "          Node number = ");
  Put_Int(file, node, 0);
  End_Line(file);
  Put_Text(file, "          Pivot value = ");
  Put_Exp(file, pivot, 12, 5);
  End_Line(file);
  Put_Blank_Lines(file, 1);
  Put_Line(file,
           "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
  Put_Line(file, "          Reduce the load on the pile and repeat the analysis.");
  Put_Line(file, "          You may also consider increasing pile diameter or pile length.");
  Put_Blank_Lines(file, 2);
  Put_Line(file, "[A] matrix ");
  Put_Blank_Lines(file, 2);
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      Write_Matrix_Entry(file, "A[", i, j, s.A[i - 1][j - 1]);
      Put_Blanks(file, 5);
    }
    End_Line(file);
  }
  Write_Vector(file, "{b} vector ", "b{", s.rhs);
  Write_Vector(file, "{x} vector ", "x{", s.x);
}

void Clear_Head_System(SolverState& s) {
  for (auto& row : s.A) row.fill(0.0);
  s.rhs.fill(0.0);
  s.x.fill(0.0);
}

void Set_Row(SolverState& s, int row, std::array<double, 5> coefficients, double rhs) {
  s.A[row] = coefficients;
  s.rhs[row] = rhs;
}

}  // namespace

bool Gauss_Solve(RunState& state, int n) {
  SolverState& s = state.solver;
  auto& A = s.A;
  auto& b = s.rhs;
  for (int k = 0; k < n - 1; ++k) {
    const double pivot = A[k][k];
    if (std::fabs(pivot) < kSmallPivot) {
      Write_Error_Block(state, {.kind = ErrorKind::kRuntime, .number = 11, .blank_lines_before = 2},
                        {}, [&](OutputFile& file) {
                          Write_Small_Pivot_Text(
                              file, s,
                              &file == &state.report
                                  ? "Problem:  Solution failed due to small pivot value in Gauss "
                                    "solver."
                                  : "Problem:  Solution failed due to small pivot value.",
                              k + 1, pivot);
                        });
      return false;
    }
    for (int i = k + 1; i < n; ++i) {
      if (A[i][k] == 0.0) continue;
      const double f = A[i][k] / pivot;
      for (int j = k + 1; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    double sum = b[i];
    for (int j = i + 1; j < n; ++j) sum -= A[i][j] * s.x[j];
    s.x[i] = sum / A[i][i];
  }
  return true;
}

bool Solve_Head_System(RunState& state) {
  NodeTable& nodes = state.nodes;
  SolverState& s = state.solver;
  const PileHeadCondition& head = state.head;
  const double h = nodes.h;
  const double r1 = s.R[1];
  const auto& a = s.a;
  const auto& b = s.b;
  const double D1 = s.d[1] + s.t[1];
  const double D2 = s.d[2] + s.t[2];
  const double D3 = s.d[3] + s.t[3];
  Clear_Head_System(s);

  switch (head.i_Type_BC) {
    case 5: {
      // Deflection and slope given: closed form from the recurrences of
      // nodes 2 and 1 with y(1) = Yt and y(0) = y(2) - 2 h S.
      const double yt = head.Yt;
      const double y2 = (D2 + b[2] * yt + 2.0 * h * head.S * a[2]) / (1.0 + a[2]);
      const double y0 = y2 - 2.0 * h * head.S;
      Y(nodes, 1) = yt;
      Y(nodes, 2) = y2;
      Y(nodes, 0) = y0;
      Y(nodes, -1) = (b[1] * y0 + D1 - yt) / a[1];
      return true;
    }
    case 4: {
      // Deflection and moment given; unknowns y(2), y(1), y(0), y(-1).
      Set_Row(s, 0, {1.0, -2.0, 1.0, 0.0, 0.0}, head.M * h * h / r1);
      Set_Row(s, 1, {0.0, 1.0, 0.0, 0.0, 0.0}, head.Yt);
      Set_Row(s, 2, {1.0, -b[2], a[2], 0.0, 0.0}, D2);
      Set_Row(s, 3, {0.0, 1.0, -b[1], a[1], 0.0}, D1);
      if (!Gauss_Solve(state, 4)) return false;
      Y(nodes, 2) = s.x[0];
      Y(nodes, 1) = s.x[1];
      Y(nodes, 0) = s.x[2];
      Y(nodes, -1) = s.x[3];
      return true;
    }
    default: {
      // Shear and a rotational condition given; unknowns y(3), y(2), y(1),
      // y(0), y(-1). The shear R y''' + Q y' = V at the head, with
      // c = 2 - Q h^2 / R(1).
      const double c = 2.0 - head.Q * h * h / r1;
      Set_Row(s, 0, {1.0, -c, 0.0, c, -1.0}, 2.0 * head.V * h * h * h / r1);
      Set_Row(s, 1, {1.0, -b[3], a[3], 0.0, 0.0}, D3);
      Set_Row(s, 2, {0.0, 1.0, -b[2], a[2], 0.0}, D2);
      if (head.i_Type_BC == 2) {
        // Slope S: y(2) - y(0) = 2 h S.
        Set_Row(s, 3, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * head.S);
      } else if (head.i_Type_BC == 3) {
        // Rotational restraint M = Kr S: (1 - r) y(2) - 2 y(1) + (1 + r) y(0) = 0.
        const double r = h * head.Kr / (2.0 * r1);
        Set_Row(s, 3, {0.0, 1.0 - r, -2.0, 1.0 + r, 0.0}, 0.0);
      } else {
        // Moment M: R(1) [y(2) - 2 y(1) + y(0)] / h^2 = M.
        Set_Row(s, 3, {0.0, 1.0, -2.0, 1.0, 0.0}, head.M * h * h / r1);
      }
      Set_Row(s, 4, {0.0, 0.0, 1.0, -b[1], a[1]}, D1);
      // The deflections are written only after a successful solve, so a
      // failed one leaves those of the previous solution in place.
      if (!Gauss_Solve(state, 5)) return false;
      Y(nodes, 2) = s.x[1];
      Y(nodes, 1) = s.x[2];
      Y(nodes, 0) = s.x[3];
      Y(nodes, -1) = s.x[4];
      return true;
    }
  }
}

}  // namespace ravok
