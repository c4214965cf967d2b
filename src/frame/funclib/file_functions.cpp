#include "frame/funclib/file_functions.h"

#include "rt/directory.h"
#include "rt/paths.h"
#include "win/system/system_info.h"

#include <filesystem>
#include <system_error>

namespace frame {

namespace {

// Removes one trailing "/", except from "/" itself.
std::string withoutTrailingSlash(const std::string& path)
{
    if (path.size() > 1 && path.back() == '/')
        return path.substr(0, path.size() - 1);
    return path;
}

} // namespace

int GETDRIVETYPDATEI(const std::string& path)
{
    if (path.empty())
        return static_cast<int>(win::DRIVE_NO_ROOT_DIR);
    // Windows asks the drive root, which exists whenever the drive does; here
    // a path that does not exist (yet) answers for its nearest existing
    // folder. An existing path answers for itself, whatever it answers.
    std::string current = withoutTrailingSlash(rt::FullPath(path));
    win::UINT type = win::DRIVE_UNKNOWN;
    for (;;) {
        type = win::GetDriveTypeA(current.c_str());
        std::error_code ec;
        if (type != win::DRIVE_NO_ROOT_DIR || std::filesystem::exists(current, ec) || current == "/")
            break;
        const std::size_t slash = current.rfind('/');
        if (slash == std::string::npos)
            break;
        current = slash == 0 ? "/" : current.substr(0, slash);
    }
    return static_cast<int>(type);
}

bool FFILE(const std::string& path)
{
    if (rt::HasWildcards(path))
        return !rt::Directory(path).empty();
    return rt::File(path);
}

bool ISDIR(const std::string& path)
{
    const std::string dir = withoutTrailingSlash(path);
    if (dir.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

bool DIRMAKEEX(const std::string& dir)
{
    const std::string folder = withoutTrailingSlash(dir);
    if (ISDIR(folder))
        return true;
    if (folder.empty() || rt::DirMake(folder) != 0)
        return false;
    return ISDIR(folder);
}

bool DIRMAKEPATH(const std::string& dir)
{
    const std::string folder = withoutTrailingSlash(dir);
    if (ISDIR(folder))
        return true;
    // Parents first: $XDG_DATA_HOME and the like need not exist on a fresh
    // account.
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string parent = folder.substr(0, slash);
        if (!ISDIR(parent))
            DIRMAKEPATH(parent);
    }
    DIRMAKEEX(folder);
    return ISDIR(folder);
}

std::string GETNETUSERNAME()
{
    char buffer[100] = {};
    win::DWORD size = sizeof buffer;
    if (!win::GetUserNameA(buffer, &size) || size <= 1)
        return {};
    return buffer;
}

std::vector<DirectoryRowA> DIRECTORYA(const std::vector<std::string>& masks)
{
    std::vector<DirectoryRowA> rows;
    for (const std::string& mask : masks) {
        const std::string directory = GETPATHALONE(mask);
        for (rt::DirectoryEntry& entry : rt::Directory(mask)) {
            rows.push_back(DirectoryRowA{std::move(entry.name), entry.size, entry.date, std::move(entry.time),
                std::move(entry.attributes), directory});
        }
    }
    return rows;
}

std::string GETPATHALONE(const std::string& file)
{
    std::string path;
    GETPATHCOMPONENTS(file, &path);
    return path;
}

std::string GETPATHCOMPONENTS(const std::string& file, std::string* path, std::string* drive,
    std::string* dir, std::string* name, std::string* ext)
{
    const rt::PathParts parts = rt::SplitPath(file);
    if (path)
        *path = parts.folder;
    if (drive)
        drive->clear();
    if (dir)
        *dir = parts.folder;
    if (name)
        *name = parts.name;
    if (ext)
        *ext = parts.extension;
    return parts.name + parts.extension;
}

void SETREGCHMHELP()
{ }

double MEMORYEX(int code)
{
    if (code != 0 && code != 1 && code != 100)
        return 0;
    win::MEMORYSTATUSEX status;
    if (!win::GlobalMemoryStatusEx(&status))
        return 0;
    // The runtime's own memory query would read the same kernel figures, so
    // a 0 here is the answer.
    switch (code) {
    case 0:
        return static_cast<double>(status.ullTotalPhys);
    case 1:
        return static_cast<double>(status.ullAvailPhys);
    default:
        return static_cast<double>(status.dwMemoryLoad);
    }
}

} // namespace frame
