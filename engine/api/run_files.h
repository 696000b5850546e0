// The files of a run as every host names and checks them: the three
// outputs of an input (STEM.out, STEM.plt, STEM.msg), whether two names are
// one file, and whether a name can be read as an input data file.
#pragma once

#include <string>

#include "run/run_state.h"

namespace ravok {

// The input and its outputs STEM.out, STEM.plt and STEM.msg, STEM being
// the input's name without its extension: beside the input, or in
// `folder` when one is given. No JSON results file is named.
RunFileNames Output_Files_Of(const std::string& input, const std::string& folder = {});

// The JSON results file of an input: STEM.json, or STEM.results.json for
// an input named .json (the JSON form of the input, which STEM.json would
// be); beside the input or in `folder`.
std::string Results_File_Of(const std::string& input, const std::string& folder = {});

// The absolute form of a name with its links and "." and ".." resolved as
// far as the file system has them: the key under which one file is known
// whatever way it was named.
std::string Canonical_File_Name(const std::string& name);

// What tells whether two names are one file, taken once per name: its
// canonical name and, when the file exists, its device and file number.
struct FileIdentity {
  std::string canonical;
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
};
FileIdentity File_Identity_Of(const std::string& name);

// True when the two names are one file: the same canonical name, or, for
// files that exist, one file reached through different links. Comparing
// identities taken once per name costs no further look-up of the file
// system, however many pairs a host checks.
bool Same_File(const FileIdentity& a, const FileIdentity& b);
bool Same_File(const std::string& a, const std::string& b);

// Why `name` cannot be read as an input data file, in plain words (the
// system's reason, or "not a regular file"), or an empty text when it can.
// Only a regular file qualifies: a directory cannot be read, and opening a
// FIFO would wait for a writer for ever.
std::string Input_File_Problem(const std::string& name);

}  // namespace ravok
