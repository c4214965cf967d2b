#include "win/help/help_file.h"

#include "win/help/html_objects.h"

#include <algorithm>
#include <utility>

namespace win::detail {

namespace {

bool isPage(std::string_view path)
{
    const std::string name = asciiLower(path);
    return name.ends_with(".htm") || name.ends_with(".html");
}

std::vector<SitemapEntry> sitemapOf(
    const ChmArchive& archive, const std::string& named, std::string_view extension)
{
    std::string path = named;
    if (path.empty()) {
        // A file that does not name its contents or index may still hold one.
        const std::vector<std::string> files = archive.files();
        const auto found = std::find_if(files.begin(), files.end(),
            [&](const std::string& file) { return asciiLower(file).ends_with(extension); });
        if (found == files.end())
            return {};
        path = *found;
    }
    const std::optional<std::string> text = archive.read(path);
    return text ? parseSitemap(*text) : std::vector<SitemapEntry>();
}

} // namespace

std::unique_ptr<HelpFile> HelpFile::open(const std::string& path)
{
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(path);
    if (!archive)
        return nullptr;
    return std::unique_ptr<HelpFile>(new HelpFile(path, std::move(archive)));
}

HelpFile::HelpFile(std::string path, std::unique_ptr<ChmArchive> archive)
    : m_path(std::move(path))
    , m_archive(std::move(archive))
{
    const ChmSystem& system = m_archive->system();
    m_contents = sitemapOf(*m_archive, system.contentsFile, ".hhc");
    m_index = sitemapOf(*m_archive, system.indexFile, ".hhk");
    m_defaultPage = system.defaultTopic;
    if (m_defaultPage.empty())
        forEachEntry(m_contents, [&](const SitemapEntry& entry) {
            if (m_defaultPage.empty() && !entry.pages.empty())
                m_defaultPage = entry.pages.front();
        });
    for (const std::string& file : m_archive->files()) {
        if (!isPage(file))
            continue;
        const std::optional<std::string> page = m_archive->read(file);
        if (!page)
            continue;
        for (const std::string& keyword : alinkKeywordsOf(*page))
            m_alinks.emplace(asciiLower(keyword), file);
    }
}

std::string HelpFile::alinkPage(std::string_view keywords) const
{
    for (const std::string& keyword : splitKeywords(asciiLower(keywords)))
        if (const auto found = m_alinks.find(keyword); found != m_alinks.end())
            return found->second;
    return {};
}

std::string HelpFile::keywordPage(std::string_view keywords) const
{
    for (const std::string& keyword : splitKeywords(asciiLower(keywords))) {
        std::string page;
        forEachEntry(m_index, [&](const SitemapEntry& entry) {
            if (page.empty() && !entry.pages.empty() && asciiLower(entry.name) == keyword)
                page = entry.pages.front();
        });
        if (!page.empty())
            return page;
    }
    return {};
}

} // namespace win::detail
