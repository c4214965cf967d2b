#include "win/help/sitemap.h"

#include "win/help/html_objects.h"

namespace win::detail {

std::vector<SitemapEntry> parseSitemap(std::string_view html)
{
    std::vector<SitemapEntry> root;
    // The levels open now, the innermost last. Only the innermost grows, so
    // the pointers to the outer ones' last children stay valid.
    std::vector<std::vector<SitemapEntry>*> levels;
    for (HtmlListEvent& event : htmlListEvents(html)) {
        switch (event.kind) {
        case HtmlListEvent::Kind::ListStart:
            if (levels.empty())
                levels.push_back(&root);
            else if (!levels.back()->empty())
                levels.push_back(&levels.back()->back().children);
            else
                levels.push_back(levels.back());
            break;
        case HtmlListEvent::Kind::ListEnd:
            if (!levels.empty())
                levels.pop_back();
            break;
        case HtmlListEvent::Kind::Object: {
            if (event.object.type != "text/sitemap")
                break;
            SitemapEntry entry;
            const std::vector<std::string> names = event.object.values("name");
            if (!names.empty())
                entry.name = names.front();
            entry.pages = event.object.values("local");
            (levels.empty() ? root : *levels.back()).push_back(std::move(entry));
            break;
        }
        }
    }
    return root;
}

} // namespace win::detail
