// The history the accelerated iteration keeps while one nonlinear solution
// iterates (analysis/accelerated_iteration.h): the deflections at which the
// moduli of the latest solution were evaluated, the residual of that
// solution, and the differences of both over the last few solutions. Every
// vector holds one value per entry of the node table's deflection array
// (phantom nodes included); they are sized when a run first uses the option
// and only grow, so that nothing is allocated while a load case iterates.
#pragma once

#include <vector>

namespace ravok {

struct AcceleratedIterationState {
  // Differences kept: the depth of the Anderson mixing.
  static constexpr int kDepth = 4;

  int entries = 0;  // deflection entries in use (nodes + 4)
  int columns = 0;  // history columns held, at most kDepth
  int oldest = 0;   // column to be replaced next once all are held
  bool have_previous = false;
  double previous_norm = 0.0;  // largest |residual| of the previous solution

  std::vector<double> x;           // deflections the latest moduli came from
  std::vector<double> f;           // latest solution minus x
  std::vector<double> x_previous;  // the same one solution earlier
  std::vector<double> f_previous;
  std::vector<double> dX;  // kDepth columns of entries: x(k+1) - x(k)
  std::vector<double> dF;  //                            f(k+1) - f(k)
  std::vector<double> q;   // kDepth columns: an orthonormal basis of dF
};

}  // namespace ravok
