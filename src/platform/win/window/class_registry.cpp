#include "win/window/class_registry.h"

#include <algorithm>
#include <cctype>

namespace win::detail {

namespace {

bool sameName(const std::string& a, LPCSTR b)
{
    return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::shared_ptr<WindowClass> ClassRegistry::add(const WNDCLASSA& wndClass, WidgetFactory factory)
{
    if (!wndClass.lpszClassName || !*wndClass.lpszClassName || !wndClass.lpfnWndProc)
        return nullptr;
    if (find(wndClass.lpszClassName))
        return nullptr;
    auto made = std::make_shared<WindowClass>();
    made->name = wndClass.lpszClassName;
    made->menuName = wndClass.lpszMenuName ? wndClass.lpszMenuName : "";
    made->info = wndClass;
    made->info.lpszClassName = made->name.c_str();
    made->info.lpszMenuName = wndClass.lpszMenuName ? made->menuName.c_str() : nullptr;
    made->info.cbClsExtra = std::max(0, wndClass.cbClsExtra);
    made->info.cbWndExtra = std::max(0, wndClass.cbWndExtra);
    made->extra.resize(static_cast<std::size_t>(made->info.cbClsExtra));
    made->factory = std::move(factory);
    made->atom = m_nextAtom++;
    m_classes.push_back(made);
    return made;
}

std::shared_ptr<WindowClass> ClassRegistry::find(LPCSTR name) const
{
    if (!name)
        return nullptr;
    const auto found = std::find_if(
        m_classes.begin(), m_classes.end(), [name](const auto& each) { return sameName(each->name, name); });
    return found == m_classes.end() ? nullptr : *found;
}

bool ClassRegistry::remove(LPCSTR name)
{
    if (!name)
        return false;
    const auto found = std::find_if(
        m_classes.begin(), m_classes.end(), [name](const auto& each) { return sameName(each->name, name); });
    // Every window holds its class, so a count above one means windows remain.
    if (found == m_classes.end() || found->use_count() > 1 || (*found)->system)
        return false;
    m_classes.erase(found);
    return true;
}

} // namespace win::detail
