// Checks for a file the layer writes later in one piece (a printed PDF, a
// metafile): whether it can be written at all, before any work is done for
// it, and the mode it keeps when it replaces an older file.
#pragma once

#include <string>
#include <sys/types.h>

namespace win::detail {

// Whether a file can be written at `path` now, the last error saying why
// not: its folder must take a new file, and a file already there must be a
// writable file. The probe changes nothing.
bool outputWritable(const std::string& path);

// The file's mode when it is replaced, 0 for a new one.
mode_t modeOf(const std::string& path);

} // namespace win::detail
