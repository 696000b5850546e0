/*
 * Checks the interface version before any file is touched, reads the file names from the current
 * directory, then runs the analysis.
 */
#include "ravok.h"

#include "ravok_core.h"

extern "C" int RGO(int version, int mode) {
  if (version != ravok::kInterfaceVersion) return 99;
  ravok::RunEnvironment environment;
  environment.working_directory = ravok::Current_Directory();
  ravok::RunFileNames names;
  const int status = ravok::Read_Names_File(environment.working_directory, names);
  if (status != 0) return status;
  return ravok::Run_Analysis(names, mode, environment);
}
