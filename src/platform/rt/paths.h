// Path texts: absolute forms and the parts of a path.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The parts of "folder/name.ext": the folder up to and including its last
// "/", the name, and the extension from the name's last "." on. A dot that
// begins the name (".profile") does not start an extension.
struct PathParts {
    std::string folder;
    std::string name;
    std::string extension;
};
PathParts SplitPath(std::string_view path);

// The absolute form of a path: relative to the current folder, with "." and
// ".." and doubled "/" resolved as text (links are not followed). A
// trailing "/" stays. Empty for an empty path.
std::string FullPath(std::string_view path);

// The canonical absolute form of a path: links resolved, "." and ".." and
// doubled "/" gone, no trailing "/". For a path that does not exist (yet),
// the canonical form of its folder plus its name, so that a file about to be
// made compares with the files that exist. Empty when the folder does not
// exist either, and for an empty path.
std::string CanonicalPath(std::string_view path);

// Whether two paths name the same file by their canonical forms. Two paths
// of which neither has one (their folders are missing) compare by FullPath.
bool SamePath(std::string_view first, std::string_view second);

// "*" or "?" in the text.
bool HasWildcards(std::string_view text);

} // namespace rt
