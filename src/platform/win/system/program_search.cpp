#include "win/system/program_search.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

bool isExecutable(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::vector<std::string> searchFolders(const char* variable, std::string_view fallback)
{
    const char* value = std::getenv(variable);
    std::string_view list = value && *value ? value : fallback;
    std::vector<std::string> folders;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0)
            folders.emplace_back(list.substr(0, colon));
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return folders;
}

std::string findProgram(std::string_view name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string_view::npos)
        return isExecutable(std::string(name)) ? std::string(name) : std::string();
    for (const std::string& folder : searchFolders("PATH", "/usr/local/bin:/usr/bin:/bin")) {
        std::string candidate = folder + "/" + std::string(name);
        if (isExecutable(candidate))
            return candidate;
    }
    return {};
}

} // namespace win
