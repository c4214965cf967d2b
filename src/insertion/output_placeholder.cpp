#include "insertion/output_placeholder.h"

#include "rt/paths.h"

#include <system_error>
#include <utility>

namespace insertion {

namespace fs = std::filesystem;

void OutputPlaceholder::made(const std::string& path)
{
    std::error_code error;
    const fs::file_time_type madeAt = fs::last_write_time(path, error);
    if (!holds(path))
        remove();
    if (error) {
        m_path.clear();
        return;
    }
    m_path = path;
    m_madeAt = madeAt;
}

bool OutputPlaceholder::holds(const std::string& path) const
{
    return !m_path.empty() && rt::SamePath(m_path, path);
}

void OutputPlaceholder::release()
{
    m_path.clear();
}

void OutputPlaceholder::remove()
{
    if (m_path.empty())
        return;
    const std::string path = std::exchange(m_path, {});
    std::error_code error;
    // A link is not what was made; neither is a file changed since.
    if (!fs::is_regular_file(fs::symlink_status(path, error)) || fs::file_size(path, error) != 0 || error
        || fs::last_write_time(path, error) != m_madeAt || error)
        return;
    fs::remove(path, error);
}

} // namespace insertion
