#include "rt/paths.h"

#include <filesystem>
#include <system_error>

namespace rt {

PathParts SplitPath(std::string_view path)
{
    PathParts parts;
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.folder = std::string(path.substr(0, nameStart));
    const std::string_view file = path.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        parts.name = std::string(file);
    } else {
        parts.name = std::string(file.substr(0, dot));
        parts.extension = std::string(file.substr(dot));
    }
    return parts;
}

std::string FullPath(std::string_view path)
{
    if (path.empty())
        return {};
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec)
        return std::string(path);
    std::string text = absolute.lexically_normal().string();
    const bool wantsSlash = path.back() == '/';
    if (wantsSlash && text.back() != '/')
        text += '/';
    // "dir/." normalises to "dir/"; only a "/" in the input asks for one.
    if (!wantsSlash && text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string CanonicalPath(std::string_view path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return {};
    const fs::path given(path);
    std::error_code ec;
    const fs::path existing = fs::canonical(given, ec);
    if (!ec)
        return existing.string();
    // A name that ends in "/" names a folder, which would have resolved above.
    if (!given.has_filename())
        return {};
    const fs::path folder = fs::canonical(given.has_parent_path() ? given.parent_path() : fs::path("."), ec);
    if (ec || !fs::is_directory(folder, ec))
        return {};
    return (folder / given.filename()).string();
}

bool SamePath(std::string_view first, std::string_view second)
{
    const std::string firstCanonical = CanonicalPath(first);
    const std::string secondCanonical = CanonicalPath(second);
    if (firstCanonical.empty() && secondCanonical.empty())
        return !first.empty() && FullPath(first) == FullPath(second);
    return firstCanonical == secondCanonical;
}

bool HasWildcards(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

} // namespace rt
