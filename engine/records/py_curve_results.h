// A p-y curve printed at a depth the input lists, as the plot file carries
// it, kept in the run's results record. Depth and y in in or m, p in lb/in
// or kN/m (internal units).
#pragma once

#include <string>
#include <vector>

namespace ravok {

struct PYCurveResults {
  int curve = 0;       // curve number of the plot records (0: no soil model at the depth)
  double depth = 0.0;  // below the pile head
  int direction = 0;   // 0 one curve; 1 positive, 2 negative deflection on sloping ground
  std::string model;   // the soil model named in the plot record ("soft clay")
  std::vector<double> y;
  std::vector<double> p;
};

}  // namespace ravok
