// Directory listings as the runtime gives them, and the file and folder
// tests built on them. Masks use the Windows wildcards ("?" one character,
// "*" any run, "*.*" everything) on case-sensitive names.
#pragma once

#include "rt/dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// One listed entry. `attributes` holds letters: "R" read-only (no write
// permission for the owner), "H" hidden (the name begins with "."), "D"
// directory, "A" ordinary file (Windows marks every new file "A").
struct DirectoryEntry {
    std::string name; // without the folder
    int64_t size = 0;
    Date date; // of the last change, local time
    std::string time; // "HH:MM:SS"
    std::string attributes;
};

// The entries that match the mask's last part in the mask's folder (the
// current folder when it has none), sorted by name. Ordinary files always;
// directories only with "D" in `attributes`, hidden entries only with "H"
// (letters in either case). Links are followed; "." and "..", devices,
// pipes and sockets are never listed. A mask without wildcards names one
// entry.
std::vector<DirectoryEntry> Directory(const std::string& mask, std::string_view attributes = {});

// TRUE when the path names something that is not a directory (hidden files
// too), or, with wildcards, when at least one such entry matches.
bool File(const std::string& pathOrMask);

// Makes one directory level. 0, or the system's error number.
int DirMake(const std::string& path);

// Windows mask matching of one name; "?" stands for one character (not
// byte) of a UTF-8 name.
bool MaskMatches(std::string_view mask, std::string_view name);

} // namespace rt
