// The analysis model as read from the input data file: options, title, pile
// sections, soil layers, loads and the control data of the optional
// analyses. Filled by the input reader, echoed by the report, converted once
// to internal units, then read by the analyses.
#pragma once

#include <array>
#include <string>

#include "records/limits.h"
#include "records/loading.h"
#include "records/options.h"
#include "records/pile_section.h"
#include "records/soil_profile.h"

namespace ravok {

struct InputModel {
  Options options;
  std::array<std::string, kTitleLines> title;
  int nSections = 0;  // pile sections read
  SectionTable sections;
  int nLoadCases = 0;   // load cases of the LOADING section
  LoadingData loading;  // loads and control data of the optional analyses
  SoilProfile soil;     // soil layers and their property points
};

}  // namespace ravok
