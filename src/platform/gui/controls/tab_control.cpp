/*
 * Puts a library window, the page surface, over a tab control's display area and shows on it only
 * the page of the selected tab. Pages are held as named entries in tab order, so each entry's
 * index matches the control's tab index. A page counts as absent when its guard gives null or its
 * window has no handle. Every change of tabs, selection or size ends in showSelectedPage or
 * layoutPages, which place the surface into the area TCM_ADJUSTRECT gives and the selected page
 * over it; m_laying keeps the surface's own WM_SIZE from re-entering that layout. The user's
 * selection arrives through notified and is passed on to the owner's TABSELECT.
 */
#include "gui/controls/tab_control.h"

#include "gui/windows/same_name.h"
#include "win/controls/tab_control.h"
#include "win/core/notify_header.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>

namespace gui {

namespace {

// The window's rectangle in its parent's client area.
win::RECT placeInParent(win::HWND hwnd)
{
    win::RECT rect{};
    win::GetWindowRect(hwnd, &rect);
    // Maps the two points of the RECT from screen coordinates to the parent's client coordinates.
    win::MapWindowPoints(nullptr, win::GetParent(hwnd), reinterpret_cast<win::POINT*>(&rect), 2);
    return rect;
}

// Moves the window only when it is elsewhere: a window told its own place
// again would repaint for nothing.
void place(win::HWND hwnd, const win::RECT& wanted)
{
    const win::RECT now = placeInParent(hwnd);
    if (now.left != wanted.left || now.top != wanted.top || now.right != wanted.right
        || now.bottom != wanted.bottom)
        win::SetWindowPos(hwnd, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
            wanted.bottom - wanted.top, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

} // namespace

// The window over the display area that holds the pages. It paints nothing
// but its class's face colour where no page lies.
class TabPageSurface : public WINDOW {
public:
    explicit TabPageSurface(TABCONTROL& control)
        : WINDOW(&control)
        , m_control(control)
    {
        // Made with zero size as a child of the tab control; layoutPages gives it its place.
        attach(win::CreateWindowExA(0, windowClassNameForLibrary(), "",
                   win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS, 0, 0, 0, 0, control.HANDLE(),
                   nullptr, nullptr, nullptr),
            false);
    }

    win::LRESULT DISPATCH(EVENT& event) override
    {
        const win::LRESULT result = WINDOW::DISPATCH(event);
        // Only the surface's own WM_SIZE reaches the control, after the base handling.
        if (event.MESSAGE() == win::WM_SIZE && event.HWND() == HANDLE())
            m_control.surfaceResized();
        return result;
    }

private:
    TABCONTROL& m_control; // owns this
};

TABCONTROL::TABCONTROL(WINDOW& owner, int id, POINT origin, DIMENSION size, win::DWORD style)
    : CONTROL(owner, id, origin, size, win::WC_TABCONTROLA, style, {})
{
    // Without a control window no surface is made. APPENDTAB then refuses every page and
    // layoutPages does nothing.
    if (HANDLE())
        m_surface = std::make_unique<TabPageSurface>(*this);
    // Lays out at once, since the control may already have its size.
    layoutPages();
}

TABCONTROL::~TABCONTROL()
{
    TABCONTROL::DESTROY();
}

void TABCONTROL::DESTROY()
{
    if (m_surface) {
        // The surface is destroyed before the control window, so the pages, which are its child
        // windows, go with it.
        m_surface->DESTROY();
        m_surface.reset();
    }
    // Only the entries are dropped; the page objects stay the program's.
    m_pages.clear();
    CONTROL::DESTROY();
}

win::HWND TABCONTROL::controlParentHandle() const
{
    // Falls back to the control's own window when there is no surface, as before it is made or
    // after DESTROY.
    return m_surface && m_surface->HANDLE() ? m_surface->HANDLE() : HANDLE();
}

WINDOW* TABCONTROL::__FORMSURFACE() const
{
    return m_surface.get();
}

win::LRESULT TABCONTROL::DISPATCH(EVENT& event)
{
    const win::LRESULT result = CONTROL::DISPATCH(event);
    // Only the control's own size change triggers a relayout.
    if (event.MESSAGE() == win::WM_SIZE && event.HWND() == HANDLE())
        layoutPages();
    return result;
}

bool TABCONTROL::APPENDTAB(std::string_view name, std::string_view caption, WINDOW& page)
{
    // The page must already be a child window of the surface, which it is when made with this
    // control as its owner.
    if (!m_surface || !page.HANDLE() || win::GetParent(page.HANDLE()) != m_surface->HANDLE())
        return false;
    // A name taken by another tab, compared by sameName, is refused before anything is inserted.
    if (std::ranges::any_of(m_pages, [name](const Page& each) { return sameName(each.name, name); }))
        return false;
    // A writable copy, since TCITEMA takes a char pointer.
    std::string text(caption);
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT;
    item.pszText = text.data();
    // Inserting at the page count keeps the tab index equal to the m_pages index.
    const auto index = win::SendMessageA(
        HANDLE(), win::TCM_INSERTITEMA, m_pages.size(), reinterpret_cast<win::LPARAM>(&item));
    if (index < 0)
        return false;
    m_pages.push_back({std::string(name), WindowGuard<WINDOW>(page)});
    showSelectedPage();
    return true;
}

bool TABCONTROL::DELETETAB(std::string_view name)
{
    const auto found
        = std::ranges::find_if(m_pages, [name](const Page& each) { return sameName(each.name, name); });
    if (found == m_pages.end())
        return false;
    // The page is hidden before its tab goes, since its window stays on the surface.
    if (WINDOW* page = found->window.get(); page && page->HANDLE())
        page->HIDE();
    // The iterator's distance from the start is the tab index, since both are in the same order.
    win::SendMessageA(HANDLE(), win::TCM_DELETEITEM, static_cast<win::WPARAM>(found - m_pages.begin()), 0);
    m_pages.erase(found);
    showSelectedPage();
    return true;
}

bool TABCONTROL::SELECTTAB(std::string_view name)
{
    const auto found
        = std::ranges::find_if(m_pages, [name](const Page& each) { return sameName(each.name, name); });
    if (found == m_pages.end())
        return false;
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page is shown here and the owner is not told.
    win::SendMessageA(HANDLE(), win::TCM_SETCURSEL, static_cast<win::WPARAM>(found - m_pages.begin()), 0);
    showSelectedPage();
    return true;
}

int TABCONTROL::selectedIndex() const
{
    const auto index = static_cast<int>(win::SendMessageA(HANDLE(), win::TCM_GETCURSEL, 0, 0));
    // A -1 from the control (no selection) and an index past the pages both give -1.
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? index : -1;
}

std::string TABCONTROL::SELECTEDTAB() const
{
    const int index = selectedIndex();
    return index < 0 ? std::string() : m_pages[static_cast<std::size_t>(index)].name;
}

WINDOW* TABCONTROL::SELECTEDTABPAGE() const
{
    const int index = selectedIndex();
    if (index < 0)
        return nullptr;
    // A page whose window is gone is no page to show.
    WINDOW* page = m_pages[static_cast<std::size_t>(index)].window.get();
    return page && page->HANDLE() ? page : nullptr;
}

void TABCONTROL::showSelectedPage()
{
    // The selection is read first so the loop can skip its page.
    WINDOW* selected = SELECTEDTABPAGE();
    for (const Page& each : m_pages) {
        WINDOW* page = each.window.get();
        if (page && page->HANDLE() && page != selected && page->ISVISIBLE())
            page->HIDE();
    }
    // Laying out before showing makes the page appear at its final place.
    layoutPages();
    // SW_SHOWNA shows the page without activating it, so focus stays where it was.
    if (selected && !selected->ISVISIBLE())
        win::ShowWindow(selected->HANDLE(), win::SW_SHOWNA);
}

void TABCONTROL::layoutPages()
{
    // Guards against re-entry: placing the surface sends it a WM_SIZE, which would come back
    // through surfaceResized.
    if (m_laying || !m_surface || !HANDLE())
        return;
    m_laying = true;
    win::RECT display{};
    win::GetClientRect(HANDLE(), &display);
    // FALSE turns the client rectangle into the display area below the tabs.
    win::SendMessageA(HANDLE(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&display));
    place(m_surface->HANDLE(), display);
    if (WINDOW* page = SELECTEDTABPAGE())
        place(page->HANDLE(), {0, 0, display.right - display.left, display.bottom - display.top});
    m_laying = false;
}

void TABCONTROL::surfaceResized()
{
    // Sizes caused by layoutPages itself are ignored.
    if (m_laying)
        return;
    // The owner fills its controls first, so the control has its final size before laying out.
    if (OWNER() && OWNERALIGNMENT() == OA_FILL)
        OWNER()->fillOwnerControls();
    layoutPages();
}

void TABCONTROL::notified(EVENT& event)
{
    const auto* header = reinterpret_cast<const win::NMHDR*>(event.LPARAM());
    // Only selection changes are handled; other notifications return at once.
    if (!header || header->code != win::TCN_SELCHANGE)
        return;
    showSelectedPage();
    // The event is passed to the owner unchanged.
    if (OWNER())
        OWNER()->TABSELECT(event);
}

} // namespace gui
