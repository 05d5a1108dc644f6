#pragma once
// The FILE of "--out FILE" before anything is written to it. The writers put a new file in
// its place by a rename, which would swap a device, a FIFO or a folder for a regular file,
// and would destroy the input of a run that writes over its own source.

#include "tools/cli/option_help.h"

#include <string>

namespace cap::cli {

inline constexpr OptionHelp kOutHelp{"--out", "FILE", "the file to write", ""};

// Throws BadInput when an existing target is not a regular file (a link is followed) or is
// the same file as source; a missing target is fine. source may be empty.
void CheckOutTarget(const std::string& target, const std::string& source = {});

} // namespace cap::cli
