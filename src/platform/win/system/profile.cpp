#include "win/system/profile.h"

#include "posix/posix_file.h"
#include "win/core/last_error.h"
#include "win/system/code_pages.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win {

namespace {

using posix::FileDescriptor;

struct ProfileFile {
    enum class State { Read, Missing, Unreadable } state = State::Missing;
    std::string bytes;
    mode_t mode = 0;
    // Why it is missing or unreadable, as Windows numbers it.
    DWORD error = ERROR_SUCCESS;
};

ProfileFile readProfileFile(const std::string& path)
{
    ProfileFile file;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        file.state = errno == ENOENT || errno == ENOTDIR ? ProfileFile::State::Missing
                                                         : ProfileFile::State::Unreadable;
        file.error = detail::errorOfErrno(errno);
        return file;
    }
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file.state = ProfileFile::State::Unreadable;
        file.error = ERROR_ACCESS_DENIED;
        return file;
    }
    file.mode = status.st_mode & 07777;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            file.state = ProfileFile::State::Unreadable;
            file.error = detail::errorOfErrno(errno);
            return file;
        }
        file.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    file.state = ProfileFile::State::Read;
    return file;
}

// A symbolic link is followed, so the link stays and its target changes.
std::string resolvedPath(const char* file)
{
    std::error_code error;
    const std::filesystem::path path(file);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const auto target = std::filesystem::canonical(path, error);
        if (!error)
            return target.string();
    }
    return path.string();
}

bool holdsLineBreak(const char* text)
{
    return text && std::strpbrk(text, "\r\n") != nullptr;
}

bool isValidUtf8(std::string_view text)
{
    return !text.empty()
        && MultiByteToWideChar(
               CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0)
        > 0;
}

// Copies text cut to size - 1 bytes and a terminator; the number of bytes copied.
DWORD copyValue(std::string_view text, LPSTR buffer, DWORD size)
{
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    if (n < text.size() && isValidUtf8(text)) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// Copies names as a list: each name ends in '\0', one more '\0' ends the
// list. When the list does not fit, the last name that is started is cut,
// the buffer ends with two '\0' and the result is size - 2.
DWORD copyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size)
{
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t used = 0;
    for (const std::string& name : names) {
        if (used + name.size() + 2 > size) {
            const std::size_t room = size - 2 - used;
            std::memcpy(buffer + used, name.data(), room);
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + used, name.data(), name.size());
        used += name.size();
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    if (used == 0)
        buffer[1] = '\0';
    return static_cast<DWORD>(used);
}

std::string_view withoutQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Nothing, with the reason as the last error, for a file that cannot be read.
std::optional<IniDocument> loadForReading(LPCSTR file)
{
    if (!file || !*file)
        return detail::failWith(ERROR_FILE_NOT_FOUND, std::nullopt);
    ProfileFile contents = readProfileFile(file);
    if (contents.state != ProfileFile::State::Read)
        return detail::failWith(contents.error, std::nullopt);
    return IniDocument::parse(contents.bytes);
}

} // namespace

DWORD GetPrivateProfileStringA(
    LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size, LPCSTR file)
{
    if (!buffer || size == 0)
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    if (!section)
        return GetPrivateProfileSectionNamesA(buffer, size, file);

    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.remove_suffix(1);

    const auto document = loadForReading(file);
    // A missing section or key gives the default, and says so as Windows does.
    const auto orDefault = [&] {
        if (document)
            SetLastError(ERROR_FILE_NOT_FOUND);
        return copyValue(fallback, buffer, size);
    };
    if (!key) {
        const auto keys = document ? document->keyNames(section) : std::nullopt;
        if (keys && !keys->empty())
            return copyList(*keys, buffer, size);
        return orDefault();
    }
    const auto value = document ? document->value(section, key) : std::nullopt;
    return value ? copyValue(withoutQuotes(*value), buffer, size) : orDefault();
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file)
{
    if (!buffer || size == 0)
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    const auto document = loadForReading(file);
    return copyList(document ? document->sectionNames() : std::vector<std::string>(), buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    return writeProfileString(section, key, value, file, SectionSpacing::Adjacent);
}

BOOL writeProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file, SectionSpacing spacing)
{
    // All three null asks Windows to flush its cache; there is none here.
    if (!section && !key && !value)
        return TRUE;
    if (!section || !file || !*file)
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
    // A line break would split the entry into lines of its own.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);

    const std::string path = resolvedPath(file);
    ProfileFile contents = readProfileFile(path);
    if (contents.state == ProfileFile::State::Unreadable)
        return detail::failWith(contents.error, FALSE);
    const bool exists = contents.state == ProfileFile::State::Read;
    // Renaming would replace a read-only file; Windows refuses to write it,
    // and so do we — also for root, who may write anything.
    if (exists && (::access(path.c_str(), W_OK) != 0 || (contents.mode & 0222) == 0))
        return detail::failWith(ERROR_ACCESS_DENIED, FALSE);

    IniDocument document = IniDocument::parse(contents.bytes);
    if (!key) {
        if (!document.removeSection(section))
            return TRUE;
    } else if (!value) {
        if (!document.removeKey(section, key))
            return TRUE;
    } else {
        document.setValue(section, key, value, spacing);
    }
    if (posix::replaceFile(path, document.serialize(), exists ? contents.mode : 0))
        return TRUE;
    // The file may be missing; its folder is then what is not there.
    return detail::failWith(errno == ENOENT ? ERROR_PATH_NOT_FOUND : detail::errorOfErrno(errno), FALSE);
}

} // namespace win
