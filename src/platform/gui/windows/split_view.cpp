/*
 * Turns left-button drags on a splitter bar into calls on its split window. A press records where
 * in the bar the mouse caught it and takes the mouse capture. Each move asks the owner to show the
 * bar at the mouse minus that grip. A release, or a lost capture, ends the drag and asks the owner
 * to drop the bar where it now stands. Every position is measured along the bar's axis in the
 * owner's client area, so the owner can compare it directly with its pane layout.
 */
#include "gui/windows/split_view.h"

#include "gui/drawing/pointer.h"
#include "gui/windows/split_window.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/mouse_capture.h"
#include "win/window/window_geometry.h"

namespace gui {

namespace {

constexpr const char* kSplitterClass = "TessaricSplitView";

} // namespace

// The class is registered only when GetClassInfoA cannot find it, so every splitter after the
// first reuses the same registration.
const char* __SPLITVIEW::windowClassName()
{
    win::WNDCLASSA existing;
    if (!win::GetClassInfoA(nullptr, kSplitterClass, &existing)) {
        win::WNDCLASSA splitterClass;
        splitterClass.lpfnWndProc = &win::DefWindowProcA;
        splitterClass.hbrBackground = win::GetSysColorBrush(win::COLOR_BTNFACE);
        splitterClass.lpszClassName = kSplitterClass;
        win::RegisterClassA(&splitterClass);
    }
    return kSplitterClass;
}

// Made 1 by 1 pixel with id 0; the owner's layout gives the bar its real place and size
// afterwards.
__SPLITVIEW::__SPLITVIEW(SPLITWINDOW& owner, bool betweenColumns, int index, bool draggable)
    : CONTROL(owner, 0, std::nullopt, DIMENSION{1, 1}, windowClassName(), 0, {})
    , m_owner(owner)
    , m_betweenColumns(betweenColumns)
    , m_index(index)
    , m_draggable(draggable)
{
    if (draggable)
        setPointer(std::make_shared<POINTER>(betweenColumns ? win::IDC_SIZEWE : win::IDC_SIZENS));
}

win::LRESULT __SPLITVIEW::DISPATCH(EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_LBUTTONDOWN:
        if (m_draggable && !m_dragging) {
            // The grip keeps the bar from jumping under the mouse: with the bar's edge at 200 and
            // a press at 202, a move to 250 shows the edge at 248.
            m_grip = mouseInOwner(event) - placeInOwner();
            m_dragging = true;
            // With the capture, moves and the release still arrive when the mouse leaves the thin
            // bar.
            win::SetCapture(HANDLE());
        }
        break;
    case win::WM_MOUSEMOVE:
        if (m_dragging)
            m_owner.showSplitterAt(*this, mouseInOwner(event) - m_grip);
        break;
    case win::WM_LBUTTONUP:
        if (m_dragging) {
            // The final show comes first, because endDrag drops the bar where it stands, not where
            // the mouse is.
            m_owner.showSplitterAt(*this, mouseInOwner(event) - m_grip);
            endDrag();
        }
        break;
    case win::WM_CAPTURECHANGED:
        // Another window took the mouse: the drag ends where the bar shows.
        if (m_dragging)
            endDrag();
        break;
    default:
        break;
    }
    // The library's hooks (MOUSEBUTTONUP among them) come after the panes
    // were sized.
    return CONTROL::DISPATCH(event);
}

void __SPLITVIEW::endDrag()
{
    m_dragging = false;
    // Released first, so the WM_CAPTURECHANGED it sends finds no drag.
    if (win::GetCapture() == HANDLE())
        win::ReleaseCapture();
    // Reads the edge as last shown, which showSplitterAt has already clamped between the
    // neighbours.
    m_owner.dropSplitterAt(*this, placeInOwner());
}

win::LONG __SPLITVIEW::placeInOwner() const
{
    win::POINT corner{0, 0};
    win::MapWindowPoints(HANDLE(), m_owner.HANDLE(), &corner, 1);
    return m_betweenColumns ? corner.x : corner.y;
}

win::LONG __SPLITVIEW::mouseInOwner(const EVENT& event) const
{
    // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a mouse left of or above the bar during
    // capture maps correctly.
    win::POINT mouse{win::GET_X_LPARAM(event.LPARAM()), win::GET_Y_LPARAM(event.LPARAM())};
    win::MapWindowPoints(HANDLE(), m_owner.HANDLE(), &mouse, 1);
    return m_betweenColumns ? mouse.x : mouse.y;
}

} // namespace gui
