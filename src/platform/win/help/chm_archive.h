// A compiled HTML help file read through libchm: its files by path and what
// its #SYSTEM file says about the whole (contents and index files, default
// topic, title, language).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct chmFile;

namespace win::detail {

// What the #SYSTEM file of a compiled help file names; empty texts (and 0)
// for what it does not name.
struct ChmSystem {
    std::string contentsFile; // "/toc.hhc"
    std::string indexFile;
    std::string defaultTopic;
    std::string title;
    std::uint32_t lcid = 0; // the help's language, a Windows locale id
};

class ChmArchive {
public:
    // Null when the file cannot be opened or is no compiled help file.
    static std::unique_ptr<ChmArchive> open(const std::string& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // The bytes of a file inside, by its path ("/page.htm"; a path without
    // the leading "/" names the same file). Nothing when it is not there or
    // cannot be read whole.
    std::optional<std::string> read(std::string_view path) const;
    // The paths of the ordinary files inside (no folders, no "#" or "$"
    // system files), in the archive's order.
    std::vector<std::string> files() const;
    const ChmSystem& system() const { return m_system; }

private:
    explicit ChmArchive(chmFile* file);

    chmFile* m_file; // owned; closed by the destructor
    ChmSystem m_system;
};

// Reads the records of a #SYSTEM file: a version, then records of a 16-bit
// code, a 16-bit length and that many bytes, little-endian. Records it does
// not know and a cut last record are passed over.
ChmSystem parseChmSystem(std::string_view bytes);

} // namespace win::detail
