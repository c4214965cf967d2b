// What the file-tools dialog accepts: a program to show the protocol file
// with, and the protocol file's folder.
#pragma once

#include <optional>
#include <string>

namespace dialogs {

// Whether the (trimmed) text names a program that can be started: an
// executable ordinary file, named by a path or, without "/", by a name found
// on PATH as the program start finds it. A name with "*" or "?" is none.
// The empty text (no program of the user's own) is the caller's case.
bool isUsableEditor(const std::string& editor);

// The folder ending in "/" (one appended when it does not end so).
std::string withTrailingSlash(const std::string& folder);

// The (trimmed) folder text as the setting keeps it, ending in one "/";
// none when it is empty or names no existing folder.
std::optional<std::string> protocolFolder(const std::string& folder);

} // namespace dialogs
