#include "win/dialogs/file_request.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace win {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Absolute and without "." and "..", as the dialog shows it; not resolving
// links keeps the folder the user knows.
fs::path absoluteOf(const fs::path& path, const fs::path& base)
{
    return (path.is_absolute() ? path : base / path).lexically_normal();
}

std::string withTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string folderOf(const std::string& path)
{
    return withTrailingSlash(fs::path(path).parent_path().string());
}

// The folder the dialog opens in: the first of the candidates that exists,
// "." and ".." resolved as text first, as the dialog reads a typed path.
std::string initialFolder(const std::string& folderOfFile, LPCSTR initialDir)
{
    const fs::path current = fs::current_path();
    for (const std::string& candidate : {folderOfFile, std::string(initialDir ? initialDir : "")}) {
        if (candidate.empty())
            continue;
        const fs::path folder = absoluteOf(candidate, current);
        if (isFolder(folder))
            return withTrailingSlash(folder.string());
    }
    return withTrailingSlash(current.string());
}

std::string nameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::vector<std::string> splitAtZeroBytes(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

ModalAnswer fileChoiceAnswer(const std::vector<std::string>& paths, int filterIndex)
{
    ModalAnswer answer;
    answer.result = filterIndex;
    for (std::size_t i = 0; i < paths.size(); ++i)
        answer.text += (i == 0 ? "" : std::string(1, '\0')) + paths[i];
    return answer;
}

namespace detail {

std::vector<FileFilter> parseFilters(LPCSTR list)
{
    std::vector<FileFilter> filters;
    if (!list)
        return filters;
    while (*list) {
        FileFilter filter;
        filter.name = list;
        list += filter.name.size() + 1;
        if (!*list)
            break;
        filter.pattern = list;
        list += filter.pattern.size() + 1;
        filters.push_back(std::move(filter));
    }
    return filters;
}

FileRequest fileRequestOf(const OPENFILENAMEA& record, const std::string& initialFile, bool save)
{
    FileRequest request;
    request.save = save;
    request.caption = record.lpstrTitle ? record.lpstrTitle : save ? "Save As" : "Open";
    request.filters = parseFilters(record.lpstrFilter);
    if (!request.filters.empty()) {
        const bool inRange = record.nFilterIndex >= 1 && record.nFilterIndex <= request.filters.size();
        request.filterIndex = inRange ? static_cast<int>(record.nFilterIndex) : 1;
    }
    const std::size_t slash = initialFile.rfind('/');
    const std::string folderOfFile = slash == std::string::npos ? "" : initialFile.substr(0, slash + 1);
    request.folder = initialFolder(folderOfFile, record.lpstrInitialDir);
    request.fileName = initialFile.substr(folderOfFile.size());
    request.defaultExtension = record.lpstrDefExt ? record.lpstrDefExt : "";
    request.flags = record.Flags;
    return request;
}

ModalCall modalCallOf(const FileRequest& request)
{
    ModalCall call;
    call.kind = request.save ? "GetSaveFileNameA" : "GetOpenFileNameA";
    call.caption = request.caption;
    call.flags = request.flags;
    std::string filters;
    for (const FileFilter& filter : request.filters)
        filters += (filters.empty() ? "" : "|") + filter.name + "|" + filter.pattern;
    call.details
        = {{"filters", filters}, {"filter", std::to_string(request.filterIndex)}, {"folder", request.folder},
            {"file", request.fileName}, {"default extension", request.defaultExtension}};
    // Without a user the dialog is cancelled.
    call.withoutUser.result = 0;
    return call;
}

FileChoice choiceOf(const ModalAnswer& answer, const FileRequest& request, std::string& fault)
{
    const int filters = static_cast<int>(request.filters.size());
    if (answer.result < 1 || answer.result > std::max(filters, 1)) {
        fault = "the filter " + std::to_string(answer.result) + " is none of the dialog's "
            + std::to_string(filters);
        return {};
    }
    if (answer.text.empty()) {
        fault = "no file was chosen";
        return {};
    }
    FileChoice choice;
    choice.filterIndex = filters == 0 ? 0 : answer.result;
    for (const std::string& given : splitAtZeroBytes(answer.text)) {
        fs::path path = absoluteOf(given, request.folder);
        if (!path.has_filename() || isFolder(path)) {
            fault = "\"" + given + "\" is a folder, not a file";
            return {};
        }
        if (!request.defaultExtension.empty() && !path.filename().has_extension())
            path += "." + request.defaultExtension;
        choice.paths.push_back(path.string());
    }
    if (choice.paths.size() > 1) {
        if (!(request.flags & OFN_ALLOWMULTISELECT)) {
            fault = "several files were chosen without OFN_ALLOWMULTISELECT";
            return {};
        }
        for (const std::string& path : choice.paths) {
            if (folderOf(path) != folderOf(choice.paths.front())) {
                fault = "the files chosen lie in different folders";
                return {};
            }
        }
    }
    return choice;
}

std::string refusalOf(const std::string& path, const FileRequest& request)
{
    if ((request.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !isFolder(folderOf(path)))
        return path + "\nPath does not exist.\nCheck the path and try again.";
    if ((request.flags & OFN_FILEMUSTEXIST) && !exists(path))
        return path + "\nFile not found.\nCheck the file name and try again.";
    return {};
}

std::string resultBufferOf(const FileChoice& choice, const FileRequest& request)
{
    const std::string zero(1, '\0');
    const bool multiple = request.flags & OFN_ALLOWMULTISELECT;
    if (choice.paths.size() == 1)
        return choice.paths.front() + zero + (multiple ? zero : "");
    std::string buffer = folderOf(choice.paths.front()) + zero;
    for (const std::string& path : choice.paths)
        buffer += nameOf(path) + zero;
    return buffer + zero;
}

} // namespace detail

} // namespace win
