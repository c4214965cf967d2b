#include "rt/path_parts.h"

#include "rt/paths.h"

#include <filesystem>
#include <system_error>

namespace rt {

FILESPEC::FILESPEC(std::string_view path)
{
    PathParts parts = SplitPath(path);
    m_folder = std::move(parts.folder);
    m_name = std::move(parts.name);
    m_extension = std::move(parts.extension);
}

std::string FILESPEC::FULLPATH() const
{
    return FullPath(m_folder + m_name + m_extension);
}

bool FILESPEC::FIND() const
{
    const std::string path = m_folder + m_name + m_extension;
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace rt
