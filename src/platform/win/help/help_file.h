// One compiled help file, opened: its pages, its contents and index, and the
// ALink keywords its pages carry (collected once, when it opens).
#pragma once

#include "win/help/chm_archive.h"
#include "win/help/sitemap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win::detail {

class HelpFile {
public:
    // Null when the file is missing or is no readable compiled help file.
    static std::unique_ptr<HelpFile> open(const std::string& path);

    const std::string& path() const { return m_path; }
    const std::string& title() const { return m_archive->system().title; }
    // The help's language, a Windows locale id (0 when the file names none).
    std::uint32_t lcid() const { return m_archive->system().lcid; }
    // The page to show first: the file's default topic, else the first page
    // of the contents; "" when there is neither.
    const std::string& defaultPage() const { return m_defaultPage; }
    const std::vector<SitemapEntry>& contents() const { return m_contents; }
    const std::vector<SitemapEntry>& index() const { return m_index; }

    // The bytes of a page or picture by its path inside the file.
    std::optional<std::string> read(std::string_view path) const { return m_archive->read(path); }

    // The page of the first of the keywords (separated by ";") that a page
    // carries as its ALink, and of the first of them that names an index
    // entry; "" when none does. Keywords compare without regard to case.
    std::string alinkPage(std::string_view keywords) const;
    std::string keywordPage(std::string_view keywords) const;

private:
    HelpFile(std::string path, std::unique_ptr<ChmArchive> archive);

    std::string m_path;
    std::unique_ptr<ChmArchive> m_archive;
    std::vector<SitemapEntry> m_contents;
    std::vector<SitemapEntry> m_index;
    std::string m_defaultPage;
    // Lower-case keyword → the first page that carries it.
    std::map<std::string, std::string, std::less<>> m_alinks;
};

} // namespace win::detail
