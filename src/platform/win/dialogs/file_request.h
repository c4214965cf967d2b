// What a file dialog is asked for, read from an OPENFILENAMEA record, and
// the rules both the Qt dialog and a scripted answer go by: which chosen
// names are refused, the default extension, and the buffer form of a choice.
#pragma once

#include "win/dialogs/file_dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace win::detail {

struct FileFilter {
    std::string name;
    std::string pattern; // Windows masks separated by ";"
};

struct FileRequest {
    bool save = false;
    std::string caption;
    std::vector<FileFilter> filters;
    int filterIndex = 0; // 1-based; 0 when there are no filters
    std::string folder; // absolute, ending in "/"
    std::string fileName; // for the name box
    std::string defaultExtension;
    DWORD flags = 0;
};

// The pairs of a "name\0pattern\0...\0\0" list; a name without its pattern
// at the end is dropped.
std::vector<FileFilter> parseFilters(LPCSTR list);
// `initialFile` is the text of lpstrFile (without its zero byte).
FileRequest fileRequestOf(const OPENFILENAMEA& record, const std::string& initialFile, bool save);
// The call as the modal road logs it.
ModalCall modalCallOf(const FileRequest& request);

// Paths chosen (absolute) and the filter the user ended with.
struct FileChoice {
    std::vector<std::string> paths;
    int filterIndex = 0;
};
// The choice an answer carries, completed as the dialog completes a typed
// name (absolute from the request's folder, the default extension added),
// or an empty choice and the reason why no user could have given it.
FileChoice choiceOf(const ModalAnswer& answer, const FileRequest& request, std::string& fault);

// The warning a chosen path gets when the request's flags refuse it (the
// dialog then asks again), or "" when it is taken.
std::string refusalOf(const std::string& path, const FileRequest& request);

// What lpstrFile receives, every zero byte included.
std::string resultBufferOf(const FileChoice& choice, const FileRequest& request);

} // namespace win::detail
