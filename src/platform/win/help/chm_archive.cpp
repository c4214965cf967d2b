#include "win/help/chm_archive.h"

#include <chm_lib.h>
#include <cstring>

namespace win::detail {

namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// A record's text ends at its first zero byte.
std::string textOf(std::string_view data)
{
    return std::string(data.substr(0, data.find('\0')));
}

// The path libchm looks up: always from the root.
std::string archivePath(std::string_view path)
{
    return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
}

int collectFile(chmFile*, chmUnitInfo* unit, void* context)
{
    const std::string_view path = unit->path;
    const bool system = path.size() > 1 && (path[1] == '#' || path[1] == '$');
    if (!system && !path.ends_with('/'))
        static_cast<std::vector<std::string>*>(context)->emplace_back(path);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmSystem parseChmSystem(std::string_view bytes)
{
    // Record codes of #SYSTEM.
    constexpr std::uint32_t kContents = 0;
    constexpr std::uint32_t kIndex = 1;
    constexpr std::uint32_t kDefaultTopic = 2;
    constexpr std::uint32_t kTitle = 3;
    constexpr std::uint32_t kLocale = 4;

    ChmSystem system;
    std::size_t at = 4; // past the version
    while (at + 4 <= bytes.size()) {
        const std::uint32_t code = littleEndian(bytes, at, 2);
        const std::size_t length = littleEndian(bytes, at + 2, 2);
        at += 4;
        if (at + length > bytes.size())
            break;
        const std::string_view data = bytes.substr(at, length);
        at += length;
        switch (code) {
        case kContents:
            system.contentsFile = archivePath(textOf(data));
            break;
        case kIndex:
            system.indexFile = archivePath(textOf(data));
            break;
        case kDefaultTopic:
            system.defaultTopic = textOf(data);
            break;
        case kTitle:
            system.title = textOf(data);
            break;
        case kLocale:
            if (data.size() >= 4)
                system.lcid = littleEndian(data, 0, 4);
            break;
        default:
            break;
        }
    }
    // A record that names no file names nothing.
    if (system.contentsFile == "/")
        system.contentsFile.clear();
    if (system.indexFile == "/")
        system.indexFile.clear();
    return system;
}

std::unique_ptr<ChmArchive> ChmArchive::open(const std::string& path)
{
    chmFile* file = chm_open(path.c_str());
    if (!file)
        return nullptr;
    std::unique_ptr<ChmArchive> archive(new ChmArchive(file));
    if (const auto system = archive->read("/#SYSTEM"))
        archive->m_system = parseChmSystem(*system);
    return archive;
}

ChmArchive::ChmArchive(chmFile* file)
    : m_file(file)
{ }

ChmArchive::~ChmArchive()
{
    chm_close(m_file);
}

std::optional<std::string> ChmArchive::read(std::string_view path) const
{
    const std::string inside = archivePath(path);
    chmUnitInfo unit;
    std::memset(&unit, 0, sizeof unit);
    if (chm_resolve_object(m_file, inside.c_str(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(unit.length), '\0');
    if (unit.length == 0)
        return bytes;
    const LONGINT64 got = chm_retrieve_object(m_file, &unit, reinterpret_cast<unsigned char*>(bytes.data()),
        0, static_cast<LONGINT64>(unit.length));
    if (got != static_cast<LONGINT64>(unit.length))
        return std::nullopt;
    return bytes;
}

std::vector<std::string> ChmArchive::files() const
{
    std::vector<std::string> paths;
    chm_enumerate(m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, &collectFile, &paths);
    return paths;
}

} // namespace win::detail
