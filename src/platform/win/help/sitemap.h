// The contents (.hhc) and index (.hhk) files of a help: nested lists of
// entries, each an <OBJECT type="text/sitemap"> with a "Name" and the pages
// it leads to ("Local").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win::detail {

struct SitemapEntry {
    std::string name;
    std::vector<std::string> pages; // in their order; a heading has none
    std::vector<SitemapEntry> children;

    friend bool operator==(const SitemapEntry&, const SitemapEntry&) = default;
};

// The top-level entries. A list that follows an entry holds that entry's
// children; a list with no entry before it belongs to the level it is in.
// Unbalanced lists and objects outside any list are taken as they come.
std::vector<SitemapEntry> parseSitemap(std::string_view html);

// Every entry, depth first, in the order of the file.
template<typename Visit> void forEachEntry(const std::vector<SitemapEntry>& entries, const Visit& visit)
{
    for (const SitemapEntry& entry : entries) {
        visit(entry);
        forEachEntry(entry.children, visit);
    }
}

} // namespace win::detail
