// Analysis options read from the OPTIONS section of the input data file.
#pragma once

namespace ravok {

enum class ProfileUse {
  kNone,        // not used
  kOneForAll,   // one profile applied to every load case
  kOnePerCase,  // a profile for each load case
};

struct Options {
  int IUNITS = 0;           // 1 US customary, 2 SI; 0 until a "Units" line
  int i_Analysis_Type = 0;  // 2 bending properties only, 3 full analysis
  bool b_UseLRFD = false;
  bool b_LayeringCorrection = false;
  bool b_LayeringSameType = false;
  bool b_OppositeDirectionForBatterAndMovement = true;
  bool b_CyclicLoading = false;
  int NumberOfCycles = 0;
  bool b_UsePYModifiers = false;
  bool b_UseTipShear = false;
  ProfileUse DistributedLoading = ProfileUse::kNone;
  ProfileUse SoilMovement = ProfileUse::kNone;
  bool ib_ComputeKmatrix_1T0F = false;
  bool b_ComputePushover = false;
  bool b_ComputeBuckling = false;
  int NumberPileIncrements = 0;
  int IterationsLimit = 0;
  double MaxDeflectionLimit = 0.0;
  double ConvergenceTolerance = 0.0;
  // "UseAcceleratedIteration YES": the deflections at which the p-y curves
  // and the moment-curvature tables are evaluated are extrapolated from the
  // latest solutions (analysis/accelerated_iteration.h) instead of being
  // the latest solution itself.
  bool b_AcceleratedIteration = false;
  bool b_PrintPYCurves = false;
  bool b_PrintSummaryOnly = false;
  int PrintingIncrement = 0;
  bool b_NarrowReport = false;
  bool b_ComputeShearCapacity = false;
  bool b_ComputeInteraction = false;
  int InteractionCode = 0;  // 1 AASHTO, 2 ACI318, 3 Eurocode2
};

}  // namespace ravok
