#include "graphics/windows/gtabwindow.h"

#include "graphics/context/kit_functions.h"
#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/kit_control.h"
#include "gui/windows/form_window.h"
#include "win/controls/tab_control.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>

namespace graphics {

namespace {

constexpr int kTabControlId = 100;
// The runtime versions up to this one do not repaint a page on their own.
constexpr win::WORD kLastOlderRuntime = 26;

bool olderRuntime()
{
    return g_runtimeVersion <= kLastOlderRuntime;
}

// A page that repaints itself in full on request.
KitControl* kitPage(gui::WINDOW* page)
{
    return dynamic_cast<KitControl*>(page);
}

bool transparentDataPage(gui::WINDOW* page)
{
    return dynamic_cast<GDATAWINDOW*>(page) != nullptr;
}

} // namespace

GTABWINDOW::GTABWINDOW(gui::WINDOW* owner)
    : CHILDAPPWINDOW(owner, true)
{
    _OTABCONTROL = std::make_unique<gui::TABCONTROL>(
        *this, kTabControlId, gui::POINT{0, 0}, gui::DIMENSION{1, 1}, win::WS_CHILD);
    _OTABCONTROL->setHyperLabel({"TABCONTROL", "", "", ""});
    _OTABCONTROL->SHOW();
    // The library keeps the control over the whole canvas: the window never
    // sizes it itself.
    _OTABCONTROL->setOwnerAlignment(gui::OA_FILL);
    _LSIZING = false;
}

GTABWINDOW::~GTABWINDOW()
{
    GTABWINDOW::DESTROY();
}

gui::WINDOW* GTABWINDOW::page() const
{
    return _OTABCONTROL ? _OTABCONTROL->SELECTEDTABPAGE() : nullptr;
}

GTABWINDOW& GTABWINDOW::GDATAWINTAB()
{
    gui::WINDOW* selected = page();
    gui::WINDOW* surface = _OTABCONTROL ? _OTABCONTROL->__FORMSURFACE() : nullptr;
    if (!selected || !surface)
        return *this;
    win::RECT area{};
    win::GetWindowRect(_OTABCONTROL->HANDLE(), &area);
    win::SendMessageA(
        _OTABCONTROL->HANDLE(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&area));
    win::POINT corners[2]{{area.left, area.top}, {area.right, area.bottom}};
    win::MapWindowPoints(nullptr, surface->HANDLE(), corners, 2);
    // One pixel shorter, but never a negative height when the display area
    // has none.
    const win::LONG width = corners[1].x - corners[0].x;
    const win::LONG height = std::max<win::LONG>(corners[1].y - corners[0].y - 1, 0);
    win::SetWindowPos(selected->HANDLE(), nullptr, corners[0].x - 1, corners[0].y, width, height,
        win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    // A transparent data window puts its form back and repaints.
    win::SendMessageA(selected->HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    return *this;
}

win::LRESULT GTABWINDOW::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = CHILDAPPWINDOW::DISPATCH(event);
    if (event.HWND() != HANDLE())
        return result;
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
        _LSIZING = true;
        break;
    case win::WM_EXITSIZEMOVE:
        if (_LSIZING)
            finishSizing();
        break;
    case win::WM_NCACTIVATE:
        if (event.WPARAM() != 0 && kitPage(page()))
            UPDATE();
        break;
    case win::WM_SYSCOMMAND:
        // The whole value: a command with the low four bits set is another one.
        if ((event.WPARAM() == win::SC_MAXIMIZE || event.WPARAM() == win::SC_RESTORE) && kitPage(page())) {
            if (transparentDataPage(page()))
                GDATAWINTAB();
            else
                page()->REPAINT();
        }
        break;
    default:
        break;
    }
    return result;
}

void GTABWINDOW::finishSizing()
{
    _LSIZING = false;
    // The control, its surface and the page were held still during the drag:
    // they catch up once now.
    if (_OTABCONTROL && _OTABCONTROL->__FORMSURFACE())
        win::SendMessageA(_OTABCONTROL->__FORMSURFACE()->HANDLE(), win::WM_SIZE,
            ISZOOMED() ? win::SIZE_MAXIMIZED : win::SIZE_RESTORED, 0);
    if (transparentDataPage(page()))
        GDATAWINTAB();
    else
        REPAINT();
}

void GTABWINDOW::EXPOSE(gui::EXPOSEEVENT* event)
{
    // Nothing during a drag; the paint message is validated all the same,
    // so it does not come back before the drag ends.
    if (_LSIZING)
        return;
    CHILDAPPWINDOW::EXPOSE(event);
    if (ISVISIBLE() && kitPage(page()))
        page()->REPAINT();
}

void GTABWINDOW::RESIZE(gui::EVENT& event)
{
    if (_LSIZING)
        return;
    CHILDAPPWINDOW::RESIZE(event);
    if (!ISVISIBLE())
        return;
    gui::WINDOW* selected = page();
    if (kitPage(selected)) {
        if (ISZOOMED()) {
            if (transparentDataPage(selected))
                GDATAWINTAB();
        } else if (olderRuntime()) {
            _OTABCONTROL->SELECTTAB(_OTABCONTROL->SELECTEDTAB());
            selected->REPAINT();
        }
    } else if (ISZOOMED() && dynamic_cast<gui::DATAWINDOW*>(selected)) {
        GDATAWINTAB();
    }
}

void GTABWINDOW::TABSELECT(gui::EVENT& event)
{
    CHILDAPPWINDOW::TABSELECT(event);
    gui::WINDOW* selected = page();
    if (transparentDataPage(selected))
        GDATAWINTAB();
    else if (KitControl* kit = kitPage(selected); kit && olderRuntime())
        kit->PAINTNEW();
}

void GTABWINDOW::SHOW(int showState)
{
    CHILDAPPWINDOW::SHOW(showState);
    if (kitPage(page()))
        UPDATE();
}

void GTABWINDOW::DESTROY()
{
    if (_OTABCONTROL) {
        _OTABCONTROL->DESTROY();
        _OTABCONTROL.reset();
    }
    CHILDAPPWINDOW::DESTROY();
}

} // namespace graphics
