#include "frame/shell_services.h"

#include "frame/globals.h"
#include "gui/windows/window.h"

#include <algorithm>
#include <utility>

namespace frame {

std::optional<std::vector<ChildWindowEntry>> g_openWindows;
ShellServices* g_shell = nullptr;

std::string webPage(std::string_view germanPage, std::string_view englishPage)
{
    return std::string(kWebSite) + std::string(g_language == "ger" ? germanPage : englishPage);
}

void dropClosedWindows()
{
    if (g_openWindows)
        std::erase_if(*g_openWindows, [](const ChildWindowEntry& row) { return !row.window; });
}

void ShellServices::WININIT()
{
    g_openWindows.emplace();
}

void ShellServices::WINEXIT()
{
    g_openWindows.reset();
}

void ShellServices::REGISTERCHILD(
    gui::WINDOW& window, std::string name, int id, std::string fileStem, int outputType)
{
    if (!g_openWindows)
        return;
    dropClosedWindows();
    g_openWindows->push_back(
        {gui::WindowGuard<gui::WINDOW>(window), std::move(name), id, std::move(fileStem), outputType});
}

void ShellServices::REMOVECHILD(const gui::WINDOW& window)
{
    if (!g_openWindows)
        return;
    dropClosedWindows();
    const auto row = std::find_if(g_openWindows->begin(), g_openWindows->end(),
        [&window](const ChildWindowEntry& each) { return each.window.get() == &window; });
    if (row != g_openWindows->end())
        g_openWindows->erase(row);
    if (!g_openWindows->empty())
        g_openWindows->back().window->TOTOP();
    // The memory of a closed view is given back by its owner at once; there
    // is no collection to force.
}

bool ShellServices::WINGET(std::string_view name, gui::WINDOW*& window)
{
    if (!g_openWindows)
        return false;
    dropClosedWindows();
    for (const ChildWindowEntry& row : *g_openWindows) {
        if (row.name == name) {
            window = row.window.get();
            return true;
        }
    }
    return false;
}

std::size_t ShellServices::WINCOUNT()
{
    dropClosedWindows();
    return g_openWindows ? g_openWindows->size() : 0;
}

bool ShellServices::WININDEX(
    std::size_t n, gui::WINDOW** window, std::string* name, int* id, std::string* fileStem, int* outputType)
{
    if (n < 1 || n > WINCOUNT())
        return false;
    const ChildWindowEntry& row = (*g_openWindows)[n - 1];
    if (window)
        *window = row.window.get();
    if (name)
        *name = row.name;
    if (id)
        *id = row.id;
    if (fileStem)
        *fileStem = row.fileStem;
    if (outputType)
        *outputType = row.outputType;
    return true;
}

void ShellServices::setViewMaker(std::string_view name, ViewMaker maker)
{
    if (maker)
        m_viewMakers.insert_or_assign(std::string(name), std::move(maker));
    else if (const auto found = m_viewMakers.find(name); found != m_viewMakers.end())
        m_viewMakers.erase(found);
}

bool ShellServices::makeView(std::string_view name) const
{
    const auto found = m_viewMakers.find(name);
    if (found == m_viewMakers.end())
        return false;
    // A copy: the maker may replace itself while it runs.
    const ViewMaker maker = found->second;
    maker();
    return true;
}

} // namespace frame
