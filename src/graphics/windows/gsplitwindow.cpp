/*
 * Runs the split window's frame-drag protocol. DISPATCH lets the library handle each message
 * first, then sets _LSIZING on WM_SIZING, which makes RESIZE skip the library's layout. On
 * WM_EXITSIZEMOVE it lays out once and repaints the non-data panes. A released KitSplitView sends
 * the splitter message, which repaints every self-repainting pane, data windows included. SHOW
 * counts the panes that repaintPanes walks.
 */
#include "graphics/windows/gsplitwindow.h"

#include "graphics/windows/kit_control.h"
#include "gui/windows/form_window.h"
#include "win/window.h"

namespace graphics {

namespace {

bool isDataWindow(gui::WINDOW& client)
{
    return dynamic_cast<gui::DATAWINDOW*>(&client) != nullptr;
}

} // namespace

GSPLITWINDOW::GSPLITWINDOW(gui::WINDOW* owner, bool dragColumns, bool dragRows, int panesAcross)
    : SPLITWINDOW(owner, dragColumns, dragRows, panesAcross)
{ }

GSPLITWINDOW::~GSPLITWINDOW()
{
    GSPLITWINDOW::DESTROY();
}

win::LRESULT GSPLITWINDOW::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = SPLITWINDOW::DISPATCH(event);
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
        _LSIZING = true;
        break;
    case win::WM_EXITSIZEMOVE:
        // A mere move of the frame brought no WM_SIZING: nothing to lay out.
        if (_LSIZING) {
            _LSIZING = false;
            // The WM_SIZE is sent only after _LSIZING is cleared, so RESIZE reaches the library's
            // layout once, for the final size.
            win::SendMessageA(
                HANDLE(), win::WM_SIZE, ISZOOMED() ? win::SIZE_MAXIMIZED : win::SIZE_RESTORED, 0);
            repaintPanes(false);
        }
        break;
    default:
        if (isSplitterMoved(event.MESSAGE(), event.WPARAM(), event.LPARAM()))
            repaintPanes(true);
        break;
    }
    return result;
}

void GSPLITWINDOW::RESIZE(gui::EVENT& event)
{
    if (!_LSIZING)
        SPLITWINDOW::RESIZE(event);
}

void GSPLITWINDOW::SHOW(int showState)
{
    SPLITWINDOW::SHOW(showState);
    const gui::DIMENSION layout = LAYOUT();
    // A layout of 2 x 1 gives 2. Panes are numbered from 1, so the loops run from 1 through
    // _NPANES.
    _NPANES = static_cast<uint16_t>(layout.width * layout.height);
    for (int n = 1; n <= _NPANES; ++n) {
        gui::WINDOW* client = GETPANECLIENT(n);
        if (client && isDataWindow(*client))
            client->SHOW();
    }
}

void GSPLITWINDOW::DESTROY()
{
    SPLITWINDOW::DESTROY();
}

std::unique_ptr<gui::__SPLITVIEW> GSPLITWINDOW::makeSplitter(bool betweenColumns, int index, bool draggable)
{
    return std::make_unique<KitSplitView>(*this, betweenColumns, index, draggable);
}

void GSPLITWINDOW::repaintPanes(bool dataWindowsToo)
{
    for (int n = 1; n <= _NPANES; ++n) {
        gui::WINDOW* client = GETPANECLIENT(n);
        if (client && repaintsItself(*client) && (dataWindowsToo || !isDataWindow(*client)))
            client->REPAINT();
    }
}

void KitSplitView::MOUSEBUTTONUP(gui::MOUSEEVENT& event)
{
    gui::__SPLITVIEW::MOUSEBUTTONUP(event);
    // The message is sent, not posted, so the owner has handled it before this returns.
    if (auto* owner = dynamic_cast<GSPLITWINDOW*>(OWNER()); owner && owner->HANDLE())
        win::SendMessageA(
            owner->HANDLE(), GWM_SPLITTERMOVED_MESSAGE, GWM_SPLITTERMOVED_WPARAM, GWM_SPLITTERMOVED_LPARAM);
}

} // namespace graphics
