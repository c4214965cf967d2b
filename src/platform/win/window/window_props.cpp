#include "win/window/window_props.h"

#include "win/core/gui_thread.h"
#include "win/window/window_table.h"

#include <algorithm>
#include <strings.h>

namespace win {

namespace {

using Props = std::vector<std::pair<std::string, void*>>;

Props* propsOf(HWND hwnd)
{
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry ? &entry->props : nullptr;
}

Props::iterator findProp(Props& props, LPCSTR name)
{
    return std::find_if(props.begin(), props.end(),
        [name](const auto& prop) { return strcasecmp(prop.first.c_str(), name) == 0; });
}

} // namespace

BOOL SetPropA(HWND hwnd, LPCSTR name, void* value)
{
    if (!detail::checkGuiThread())
        return FALSE;
    Props* props = propsOf(hwnd);
    if (!props || !name)
        return FALSE;
    if (auto found = findProp(*props, name); found != props->end())
        found->second = value;
    else
        props->emplace_back(name, value);
    return TRUE;
}

void* GetPropA(HWND hwnd, LPCSTR name)
{
    if (!detail::checkGuiThread())
        return nullptr;
    Props* props = propsOf(hwnd);
    if (!props || !name)
        return nullptr;
    const auto found = findProp(*props, name);
    return found == props->end() ? nullptr : found->second;
}

void* RemovePropA(HWND hwnd, LPCSTR name)
{
    if (!detail::checkGuiThread())
        return nullptr;
    Props* props = propsOf(hwnd);
    if (!props || !name)
        return nullptr;
    const auto found = findProp(*props, name);
    if (found == props->end())
        return nullptr;
    void* value = found->second;
    props->erase(found);
    return value;
}

} // namespace win
