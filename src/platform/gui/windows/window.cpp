/*
 * Binds library WINDOW objects to native windows and turns native messages into the objects'
 * virtual event methods. attach stores the object pointer as a window property and, for a
 * subclassed control, installs windowProcedure while remembering the class procedure.
 * windowProcedure finds the object by handle, runs DISPATCH and detaches on WM_NCDESTROY. DISPATCH
 * sends painting, sizing, mouse, command, scroll, notification and colour messages to helpers;
 * whatever it does not finish goes to defaultProcessing. Geometry is given in y-up coordinates
 * relative to the surrounding canvas and is converted using that canvas's height.
 */
#include "gui/windows/window.h"

#include "gui/drawing/icon.h"
#include "gui/drawing/pointer.h"
#include "gui/windows/control.h"
#include "gui/windows/help_display.h"
#include "gui/windows/same_name.h"
#include "gui/windows/scroll_bar.h"
#include "gui/windows/slider.h"
#include "gui/windows/statusbar.h"
#include "gui/windows/toolbar.h"
#include "win/controls/edit_control.h"
#include "win/core/notify_header.h"
#include "win/dialogs/dialog_manager.h"
#include "win/gdi.h"
#include "win/paint/paint_cycle.h"
#include "win/resources/cursors.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/window_cursor.h"
#include "win/window/window_geometry.h"
#include "win/window/window_props.h"
#include "win/window/window_scroll_bars.h"

#include <algorithm>

namespace gui {

namespace {

// The property under which every attached handle keeps its object pointer; GetObjectByHandle reads
// it back.
constexpr const char* kObjectProperty = "TessaricGuiObject";
constexpr const char* kWindowClass = "TessaricWindow";

} // namespace

// Only the owner is recorded; there is no native window until attach.
WINDOW::WINDOW(WINDOW* owner)
    : m_owner(owner)
{ }

// The qualified call runs the base DESTROY, tearing down the native window before the flag that
// m_alive points to is cleared.
WINDOW::~WINDOW()
{
    WINDOW::DESTROY();
    *m_alive = false;
}

// A null handle, or a handle that never got the property, yields null.
WINDOW* WINDOW::GetObjectByHandle(win::HWND hwnd)
{
    return hwnd ? static_cast<WINDOW*>(win::GetPropA(hwnd, kObjectProperty)) : nullptr;
}

// The class is registered on the first call only. Its procedure is windowProcedure, so windows of
// this class need no subclassing. CS_DBLCLKS enables double-click messages, and the button-face
// brush is the background that CANVASERASE reads back.
const char* WINDOW::windowClassNameForLibrary()
{
    win::WNDCLASSA existing;
    if (!win::GetClassInfoA(nullptr, kWindowClass, &existing)) {
        win::WNDCLASSA windowClass;
        windowClass.style = win::CS_DBLCLKS;
        windowClass.lpfnWndProc = &WINDOW::windowProcedure;
        windowClass.hbrBackground = win::GetSysColorBrush(win::COLOR_BTNFACE);
        windowClass.lpszClassName = kWindowClass;
        win::RegisterClassA(&windowClass);
    }
    return kWindowClass;
}

// The handle is stored even when null, so a failed create leaves m_hwnd null. The property is set
// before the procedure swap, so the first subclassed message finds its object. Creation messages
// sent before attach find no object.
void WINDOW::attach(win::HWND hwnd, bool subclass)
{
    m_hwnd = hwnd;
    if (!hwnd)
        return;
    win::SetPropA(hwnd, kObjectProperty, this);
    m_subclassed = subclass;
    if (subclass) {
        m_previousProc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongA(hwnd, win::GWL_WNDPROC));
        win::SetWindowLongA(
            hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&WINDOW::windowProcedure));
    }
}

// The property is removed only while the window exists and still names this object, so a handle
// another object has taken over keeps that object's mapping.
void WINDOW::detach()
{
    if (!m_hwnd)
        return;
    if (win::IsWindow(m_hwnd) && GetObjectByHandle(m_hwnd) == this)
        win::RemovePropA(m_hwnd, kObjectProperty);
    m_hwnd = nullptr;
}

void WINDOW::replaceWindow(win::HWND replacement)
{
    const win::HWND old = m_hwnd;
    // The subclass mode carries over to the replacement window.
    const bool subclass = m_subclassed;
    // Another subclass over the library's keeps its place in the chain.
    if (subclass && m_previousProc && win::IsWindow(old)
        && win::GetWindowLongA(old, win::GWL_WNDPROC)
            == reinterpret_cast<win::LONG_PTR>(&WINDOW::windowProcedure))
        win::SetWindowLongA(old, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_previousProc));
    // Detached before destroying, so the old window's destruction messages find no object.
    detach();
    if (win::IsWindow(old))
        win::DestroyWindow(old);
    attach(replacement, subclass);
}

win::LRESULT WINDOW::windowProcedure(
    win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    // Messages for windows with no object, such as those sent during CreateWindowExA before attach
    // runs, get default processing.
    WINDOW* object = GetObjectByHandle(hwnd);
    if (!object)
        return win::DefWindowProcA(hwnd, message, wParam, lParam);
    EVENT event(hwnd, message, wParam, lParam);
    const win::LRESULT result = object->DISPATCH(event);
    // WM_NCDESTROY is a window's last message: the object handles it first and only then lets go
    // of the handle.
    if (message == win::WM_NCDESTROY)
        object->detach();
    return result;
}

// Precedence: the saved class procedure of a subclassed control, then the dialog procedure, then
// DefWindowProcA.
win::LRESULT WINDOW::defaultProcessing(const EVENT& event)
{
    if (m_subclassed && m_previousProc)
        return win::CallWindowProcA(
            m_previousProc, event.HWND(), event.MESSAGE(), event.WPARAM(), event.LPARAM());
    if (m_dialog)
        return win::DefDlgProcA(event.HWND(), event.MESSAGE(), event.WPARAM(), event.LPARAM());
    return win::DefWindowProcA(event.HWND(), event.MESSAGE(), event.WPARAM(), event.LPARAM());
}

void WINDOW::makeDialog()
{
    // m_dialog is true only if the call succeeded, and only then does defaultProcessing use
    // DefDlgProcA.
    m_dialog = win::EnableDialogManager(m_hwnd, win::TRUE) != win::FALSE;
}

win::LRESULT WINDOW::DISPATCH(EVENT& event)
{
    // Reset for every message. Cases that return skip default processing; cases that break also
    // get it.
    EventReturnValue = 0;
    switch (event.MESSAGE()) {
    case win::WM_PAINT:
        return paintMessage(event);
    case win::WM_CLOSE:
        // A control's close is its class's.
        if (m_subclassed)
            break;
        // Returning 0 keeps DefWindowProcA from destroying the window, so closeWindow alone
        // decides what a close does.
        closeWindow(event);
        return 0;
    case win::WM_SIZE: {
        // Default processing runs first, so a status bar or toolbar sized from it and the RESIZE
        // hook see the new client size. Alignment is skipped while minimized.
        const win::LRESULT result = defaultProcessing(event);
        if (event.WPARAM() != win::SIZE_MINIMIZED)
            alignControls();
        if (m_statusBar && m_statusBar->HANDLE())
            win::SendMessageA(m_statusBar->HANDLE(), win::WM_SIZE, event.WPARAM(), event.LPARAM());
        if (m_toolbar && m_toolbar->HANDLE())
            win::SendMessageA(m_toolbar->HANDLE(), win::WM_SIZE, event.WPARAM(), event.LPARAM());
        RESIZE(event);
        return result;
    }
    // The mouse hooks run, and the message then still gets default processing.
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
    case win::WM_MOUSEMOVE:
        mouseMessage(event);
        break;
    case win::WM_ACTIVATE:
        if (win::LOWORD(event.WPARAM()) == win::WA_INACTIVE)
            DEACTIVATE(event);
        else
            ACTIVATE(event);
        break;
    case win::WM_COMMAND:
        // From the menu (HIWORD 0) or an accelerator (1): no control's window.
        if (event.LPARAM() == 0 && win::HIWORD(event.WPARAM()) <= 1) {
            menuCommand(event);
            return 0;
        }
        // Tried before control notifications; a command that neither claims goes to default
        // processing.
        if (toolbarCommand(event))
            return 0;
        if (controlNotification(event))
            return 0;
        break;
    case win::WM_HSCROLL:
        // A window's own bar sends without a control's window.
        if (event.LPARAM() == 0)
            windowScroll(event);
        else
            slideMessage(event);
        break;
    case win::WM_VSCROLL:
        if (event.LPARAM() == 0)
            windowScroll(event);
        break;
    case win::WM_NOTIFY:
        // A tab control's selection change, say.
        if (const auto* header = reinterpret_cast<const win::NMHDR*>(event.LPARAM()))
            if (auto* control = dynamic_cast<CONTROL*>(GetObjectByHandle(header->hwndFrom)))
                control->notified(event);
        break;
    case win::WM_MENUSELECT:
        menuSelect(event);
        return 0;
    case win::WM_SETCURSOR:
        // Applies only when the cursor is over this window's own client area. Returning TRUE keeps
        // default processing from setting the class cursor; elsewhere, such as over borders,
        // default processing chooses.
        if (m_pointer && reinterpret_cast<win::HWND>(event.WPARAM()) == event.HWND()
            && win::LOWORD(static_cast<uintptr_t>(event.LPARAM())) == win::HTCLIENT) {
            win::SetCursor(m_pointer->HANDLE());
            return win::TRUE;
        }
        break;
    case win::WM_CTLCOLORSTATIC:
    case win::WM_CTLCOLORBTN:
    case win::WM_CTLCOLOREDIT:
        return controlColourMessage(event);
    default:
        break;
    }
    return defaultProcessing(event);
}

// The first call only records the height. Later, bottom-aligned controls are shifted so their y-up
// origin holds.
void WINDOW::alignControls()
{
    win::RECT client{};
    win::GetClientRect(controlParentHandle(), &client);
    const win::LONG height = client.bottom;
    if (m_alignedCanvasHeight >= 0 && height != m_alignedCanvasHeight) {
        // The layer keeps a child's distance from the upper edge; an aligned
        // control keeps its y-up origin instead.
        const win::LONG grown = height - m_alignedCanvasHeight;
        for (WINDOW* child : GETALLCHILDREN()) {
            auto* control = dynamic_cast<CONTROL*>(child);
            if (control && control->OWNERALIGNMENT() == OA_LEFTBOTTOM) {
                const POINT origin = control->ORIGIN();
                // Example: the canvas grows from 300 to 350, so grown is 50. A control at y 20 now
                // reads 70, because the layer kept its top distance, and is set back to 70 - 50 =
                // 20.
                control->setOrigin({origin.x, origin.y - grown});
            }
        }
    }
    m_alignedCanvasHeight = height;
}

void WINDOW::mouseMessage(const EVENT& event)
{
    win::RECT client{};
    win::GetClientRect(event.HWND(), &client);
    // MOUSEEVENT receives the client height together with the raw message. Any message not matched
    // below is a button-down.
    MOUSEEVENT mouse(event, client.bottom);
    switch (event.MESSAGE()) {
    case win::WM_MOUSEMOVE:
        MOUSEMOVE(mouse);
        break;
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
        MOUSEBUTTONUP(mouse);
        break;
    default:
        MOUSEBUTTONDOWN(mouse);
        break;
    }
}

bool WINDOW::controlNotification(const EVENT& event)
{
    auto* control = dynamic_cast<CONTROL*>(GetObjectByHandle(reinterpret_cast<win::HWND>(event.LPARAM())));
    // Ignored for handles with no CONTROL, controls without an owner, and owners whose
    // m_controlsGoing is above zero.
    if (!control || !control->OWNER() || control->OWNER()->m_controlsGoing > 0)
        return false;
    const win::WORD code = win::HIWORD(event.WPARAM());
    // BN_CLICKED from a button of this window (or of its form).
    if (code == 0) {
        // Goes to the control's owner, which need not be the window that received the message.
        control->OWNER()->BUTTONCLICK(*control);
        return true;
    }
    auto* edit = dynamic_cast<EDIT*>(control);
    if (edit && (code == win::EN_SETFOCUS || code == win::EN_KILLFOCUS)) {
        EDITFOCUSCHANGEEVENT focus(event, *edit, code == win::EN_SETFOCUS);
        edit->OWNER()->EDITFOCUSCHANGE(focus);
    }
    // An edit's focus change is reported, but false lets default processing run too.
    return false;
}

void WINDOW::slideMessage(const EVENT& event)
{
    // Checked the same way as control notifications: a slider with an owner whose m_controlsGoing
    // is zero.
    auto* slider = dynamic_cast<SLIDER*>(GetObjectByHandle(reinterpret_cast<win::HWND>(event.LPARAM())));
    if (!slider || !slider->OWNER() || slider->OWNER()->m_controlsGoing > 0)
        return;
    SLIDEREVENT slide(event, *slider);
    slider->OWNER()->HORIZONTALSLIDE(slide);
}

EXPOSEEVENT WINDOW::exposeEventOf(const EVENT& event, const win::RECT& area) const
{
    return {event, boxOf(area, CANVASAREA().size.height)};
}

// Library windows are painted through BeginPaint. For a control, the update area is read before
// its class paints, since that painting validates it and the area would then be empty.
win::LRESULT WINDOW::paintMessage(EVENT& event)
{
    if (!m_subclassed)
        return paintFor(event, *this);
    // A control: its class paints, then the hook draws over it.
    win::RECT update;
    const bool any = win::GetUpdateRect(event.HWND(), &update, win::FALSE);
    const win::LRESULT result = defaultProcessing(event);
    if (any) {
        EXPOSEEVENT expose = exposeEventOf(event, update);
        EXPOSE(&expose);
    }
    return result;
}

// The painter may be another object drawing on this window's canvas. BeginPaint and EndPaint pair
// up to validate the area.
win::LRESULT WINDOW::paintFor(EVENT& event, WINDOW& painter)
{
    win::PAINTSTRUCT paint;
    win::BeginPaint(event.HWND(), &paint);
    EXPOSEEVENT expose = exposeEventOf(event, paint.rcPaint);
    painter.EXPOSE(&expose);
    win::EndPaint(event.HWND(), &paint);
    return 0;
}

win::LRESULT WINDOW::controlColourMessage(EVENT& event)
{
    // Default processing runs first so the control gets the brush it would have had and may change
    // the DC or the answer.
    const win::LRESULT result = defaultProcessing(event);
    auto* control = dynamic_cast<CONTROL*>(GetObjectByHandle(reinterpret_cast<win::HWND>(event.LPARAM())));
    if (!control)
        return result;
    return control->answerColourRequest(reinterpret_cast<win::HDC>(event.WPARAM()), result);
}

void WINDOW::windowScroll(const EVENT& event)
{
    const bool vertical = event.MESSAGE() == win::WM_VSCROLL;
    SCROLLEVENT scroll(
        event, true, scrollPositionOf(event.HWND(), vertical ? win::SB_VERT : win::SB_HORZ, event.WPARAM()));
    if (vertical)
        VERTICALSCROLL(scroll);
    else
        HORIZONTALSCROLL(scroll);
}

void WINDOW::HORIZONTALSCROLL(SCROLLEVENT& event)
{
    // Moves the kept bar's thumb for window scrolls other than SCROLLEND; an override that skips
    // this base call leaves the thumb alone.
    if (event.ISWINDOWSCROLL() && event.TYPE() != SCROLLEND && m_scrollBars[win::SB_HORZ])
        m_scrollBars[win::SB_HORZ]->setThumbPosition(event.POSITION());
}

void WINDOW::VERTICALSCROLL(SCROLLEVENT& event)
{
    if (event.ISWINDOWSCROLL() && event.TYPE() != SCROLLEND && m_scrollBars[win::SB_VERT])
        m_scrollBars[win::SB_VERT]->setThumbPosition(event.POSITION());
}

std::shared_ptr<WINDOWSCROLLBAR> WINDOW::ENABLEHORIZONTALSCROLL(bool on)
{
    return enableScroll(win::SB_HORZ, on);
}

std::shared_ptr<WINDOWSCROLLBAR> WINDOW::ENABLEVERTICALSCROLL(bool on)
{
    return enableScroll(win::SB_VERT, on);
}

std::shared_ptr<WINDOWSCROLLBAR> WINDOW::enableScroll(int bar, bool on)
{
    // Nothing happens without a handle. Turning a bar off detaches its object, so anyone still
    // holding the shared pointer no longer reaches the window.
    if (!m_hwnd)
        return nullptr;
    std::shared_ptr<WINDOWSCROLLBAR>& kept = m_scrollBars[bar];
    if (!on) {
        if (kept)
            kept->detach();
        kept.reset();
        win::ShowScrollBar(m_hwnd, bar, win::FALSE);
        return nullptr;
    }
    // Kept before it shows: the window hears of its smaller canvas while
    // it is shown, and a RESIZE that asks for the bar then gets this one.
    if (!kept)
        kept = std::make_shared<WINDOWSCROLLBAR>(m_hwnd, bar);
    // A local copy stays alive for the return even if a handler run during ShowScrollBar resets
    // the kept pointer.
    const std::shared_ptr<WINDOWSCROLLBAR> shown = kept;
    win::ShowScrollBar(m_hwnd, bar, win::TRUE);
    return shown;
}

void WINDOW::CANVASERASE()
{
    // Erases the control parent's client area with its class background, falling back to the
    // button-face brush.
    const win::HWND canvas = controlParentHandle();
    win::RECT client{};
    if (!canvas || !win::GetClientRect(canvas, &client))
        return;
    auto brush = reinterpret_cast<win::HBRUSH>(win::GetClassLongA(canvas, win::GCL_HBRBACKGROUND));
    if (!brush)
        brush = win::GetSysColorBrush(win::COLOR_BTNFACE);
    const win::HDC dc = win::GetDC(canvas);
    if (!dc)
        return;
    win::FillRect(dc, &client, brush);
    win::ReleaseDC(canvas, dc);
}

void WINDOW::EXPOSE(EXPOSEEVENT*)
{ }
void WINDOW::RESIZE(EVENT&)
{
    // By default a resize only stretches OA_FILL controls.
    fillOwnerControls();
}

void WINDOW::TABSELECT(EVENT&)
{ }

void WINDOW::fillOwnerControls()
{
    win::RECT client{};
    if (!win::GetClientRect(controlParentHandle(), &client))
        return;
    for (WINDOW* child : GETALLCHILDREN()) {
        auto* control = dynamic_cast<CONTROL*>(child);
        if (!control || control->OWNERALIGNMENT() != OA_FILL)
            continue;
        win::RECT now{};
        win::GetWindowRect(control->HANDLE(), &now);
        win::POINT topLeft{now.left, now.top};
        // The control's screen rectangle is turned into client coordinates so it can be compared
        // with the client size.
        win::ScreenToClient(controlParentHandle(), &topLeft);
        // Only a change: a control told its own size again would repaint.
        if (topLeft.x != 0 || topLeft.y != 0 || now.right - now.left != client.right
            || now.bottom - now.top != client.bottom)
            win::SetWindowPos(control->HANDLE(), nullptr, 0, 0, client.right, client.bottom,
                win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }
}
void WINDOW::MOUSEBUTTONDOWN(MOUSEEVENT&)
{ }
void WINDOW::MOUSEBUTTONUP(MOUSEEVENT&)
{ }
void WINDOW::MOUSEMOVE(MOUSEEVENT&)
{ }
void WINDOW::EDITFOCUSCHANGE(EDITFOCUSCHANGEEVENT&)
{ }
void WINDOW::HORIZONTALSLIDE(SLIDEREVENT&)
{ }
void WINDOW::ACTIVATE(EVENT&)
{ }
void WINDOW::DEACTIVATE(EVENT&)
{ }
void WINDOW::controlStateChanged(CONTROL&, bool)
{ }

void WINDOW::BUTTONCLICK(CONTROL& button)
{
    // Runs the registered method named by the label's NAMESYM; an unknown name does nothing.
    if (const HYPERLABEL* label = button.HYPERLABEL())
        callMethod(label->NAMESYM);
}

// Scroll bar objects are detached and the status bar, toolbar and help display are destroyed
// before this window. A second call finds m_hwnd null and stops after those parts.
void WINDOW::DESTROY()
{
    for (std::shared_ptr<WINDOWSCROLLBAR>& bar : m_scrollBars) {
        if (bar)
            bar->detach();
        bar.reset();
    }
    if (m_statusBar)
        m_statusBar->DESTROY();
    if (m_toolbar)
        m_toolbar->DESTROY();
    if (m_helpDisplay)
        m_helpDisplay->DESTROY();
    if (!m_hwnd)
        return;
    const win::HWND hwnd = m_hwnd;
    // Detached before DestroyWindow so destruction messages reach no object.
    detach();
    if (win::IsWindow(hwnd))
        win::DestroyWindow(hwnd);
    m_menu.reset();
}

POINT WINDOW::ORIGIN() const
{
    return WINDOWAREA().origin;
}

// Without an owner window there is no canvas, and canvasAround falls back to the screen.
win::HWND WINDOW::ownerCanvas() const
{
    const win::HWND owner = win::GetWindow(m_hwnd, win::GW_OWNER);
    if (!owner)
        return nullptr;
    // The object this window was made for, while its top-level window owns it.
    if (m_owner && (m_owner->HANDLE() == owner || win::IsChild(owner, m_owner->HANDLE())))
        return m_owner->controlParentHandle();
    // Another owner, given by SetWindowLongA(GWL_HWNDPARENT).
    const WINDOW* object = GetObjectByHandle(owner);
    return object ? object->controlParentHandle() : owner;
}

WINDOW::Canvas WINDOW::canvasAround() const
{
    const bool child = style() & win::WS_CHILD;
    // A child measures against its parent's client area, a top-level window against its owner's
    // canvas.
    const win::HWND canvas = child ? win::GetParent(m_hwnd) : ownerCanvas();
    if (!canvas)
        return {{0, 0}, win::GetSystemMetrics(win::SM_CYSCREEN), win::GetSystemMetrics(win::SM_CXSCREEN)};
    win::RECT client;
    win::GetClientRect(canvas, &client);
    win::POINT topLeft{0, 0};
    win::ClientToScreen(canvas, &topLeft);
    return {topLeft, client.bottom, client.right};
}

void WINDOW::setOrigin(const POINT& origin)
{
    win::RECT outer;
    if (!win::GetWindowRect(m_hwnd, &outer))
        return;
    // The outer height is needed to turn the y-up lower edge into a top edge.
    win::POINT topLeft = canvasTopLeft(origin, outer.bottom - outer.top);
    win::SetWindowPos(m_hwnd, nullptr, topLeft.x, topLeft.y, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

win::POINT WINDOW::canvasTopLeft(const POINT& origin, win::LONG height) const
{
    const Canvas canvas = canvasAround();
    win::POINT topLeft{origin.x, flippedY(origin.y, height, canvas.height)};
    // A child is placed in its parent's client coordinates, a top-level
    // window on the screen.
    if (!(style() & win::WS_CHILD)) {
        topLeft.x += canvas.screenTopLeft.x;
        topLeft.y += canvas.screenTopLeft.y;
    }
    return topLeft;
}

DIMENSION WINDOW::SIZE() const
{
    // Outer size including the frame; {} without a window.
    win::RECT outer;
    if (!win::GetWindowRect(m_hwnd, &outer))
        return {};
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void WINDOW::setSize(const DIMENSION& size)
{
    // The lower-left corner stays where it is, as the coordinates are y-up.
    const win::POINT topLeft = canvasTopLeft(ORIGIN(), size.height);
    win::SetWindowPos(m_hwnd, nullptr, topLeft.x, topLeft.y, size.width, size.height,
        win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

// Origin always (0, 0); the size is the client rectangle's.
BOUNDINGBOX WINDOW::CANVASAREA() const
{
    win::RECT client;
    if (!win::GetClientRect(m_hwnd, &client))
        return {};
    return {{0, 0}, {client.right, client.bottom}};
}

BOUNDINGBOX WINDOW::WINDOWAREA() const
{
    win::RECT outer;
    if (!win::GetWindowRect(m_hwnd, &outer))
        return {};
    const Canvas canvas = canvasAround();
    const win::POINT shift = canvas.screenTopLeft;
    // The outer rectangle is moved into canvas client coordinates, then flipped using the canvas
    // height.
    return boxOf({outer.left - shift.x, outer.top - shift.y, outer.right - shift.x, outer.bottom - shift.y},
        canvas.height);
}

bool WINDOW::ISVISIBLE() const
{
    return m_hwnd && win::IsWindowVisible(m_hwnd);
}

bool WINDOW::ISICONIC() const
{
    return m_hwnd && win::IsIconic(m_hwnd);
}

bool WINDOW::ISZOOMED() const
{
    return m_hwnd && win::IsZoomed(m_hwnd);
}

bool WINDOW::ISENABLED() const
{
    return m_hwnd && win::IsWindowEnabled(m_hwnd);
}

void WINDOW::SHOW(int showState)
{
    const ShowCommand how = showCommandOf(showState);
    // Centred before showing, so the window appears in its final place.
    if (how.centred)
        centreInCanvas();
    win::ShowWindow(m_hwnd, how.command);
}

void WINDOW::centreInCanvas()
{
    const Canvas canvas = canvasAround();
    const DIMENSION size = SIZE();
    // Integer halves: in an 800 x 600 canvas, a 200 x 100 window gets origin (300, 250).
    setOrigin({(canvas.width - size.width) / 2, (canvas.height - size.height) / 2});
}

void WINDOW::HIDE()
{
    win::ShowWindow(m_hwnd, win::SW_HIDE);
}

void WINDOW::ENABLE()
{
    win::EnableWindow(m_hwnd, win::TRUE);
}

void WINDOW::DISABLE()
{
    win::EnableWindow(m_hwnd, win::FALSE);
}

void WINDOW::REPAINT()
{
    win::InvalidateRect(m_hwnd, nullptr, win::TRUE);
    // A data window's form surface covers its canvas: the picture is there.
    if (const win::HWND holder = controlParentHandle(); holder && holder != m_hwnd)
        win::InvalidateRect(holder, nullptr, win::TRUE);
}

void WINDOW::UPDATE()
{
    if (m_hwnd)
        win::UpdateWindow(m_hwnd);
}

void WINDOW::SETFOCUS()
{
    win::SetFocus(m_hwnd);
}

std::string WINDOW::CAPTION() const
{
    const int length = win::GetWindowTextLengthA(m_hwnd);
    // One more byte for the terminator; the resize keeps only what was copied, so a failed read
    // gives an empty string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(win::GetWindowTextA(m_hwnd, text.data(), length + 1)));
    return text;
}

void WINDOW::setCaption(std::string_view caption)
{
    const std::string text(caption);
    win::SetWindowTextA(m_hwnd, text.c_str());
}

win::DWORD WINDOW::style() const
{
    return static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_STYLE));
}

void WINDOW::SETSTYLE(win::DWORD bits, bool on)
{
    // Read-modify-write of the style bits; the exstyle setter below works the same way.
    const win::DWORD current = style();
    win::SetWindowLongA(
        m_hwnd, win::GWL_STYLE, static_cast<win::LONG_PTR>(on ? current | bits : current & ~bits));
}

void WINDOW::SETEXSTYLE(win::DWORD bits, bool on)
{
    const auto current = static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_EXSTYLE));
    win::SetWindowLongA(
        m_hwnd, win::GWL_EXSTYLE, static_cast<win::LONG_PTR>(on ? current | bits : current & ~bits));
}

void WINDOW::setStatusBar(std::unique_ptr<gui::STATUSBAR> statusBar)
{
    // The previous bar's window is destroyed before the unique_ptr replaces and deletes it.
    if (m_statusBar && m_statusBar != statusBar)
        m_statusBar->DESTROY();
    m_statusBar = std::move(statusBar);
}

void WINDOW::setHelpDisplay(std::unique_ptr<gui::HELPDISPLAY> helpDisplay)
{
    if (m_helpDisplay && m_helpDisplay != helpDisplay)
        m_helpDisplay->DESTROY();
    m_helpDisplay = std::move(helpDisplay);
}

void WINDOW::setPointer(std::shared_ptr<POINTER> pointer)
{
    // Applied at once only if the cursor is over this window itself; otherwise WM_SETCURSOR sets
    // it later.
    m_pointer = std::move(pointer);
    win::POINT cursor;
    if (m_pointer && win::GetCursorPos(&cursor) && win::WindowFromPoint(cursor) == m_hwnd)
        win::SetCursor(m_pointer->HANDLE());
}

void WINDOW::registerMethod(std::string name, std::function<void()> method)
{
    // Duplicates are kept; lookups use sameName and take the first match.
    m_methods.emplace_back(std::move(name), std::move(method));
}

bool WINDOW::hasMethod(std::string_view name) const
{
    return std::any_of(
        m_methods.begin(), m_methods.end(), [name](const auto& m) { return sameName(m.first, name); });
}

bool WINDOW::callMethod(std::string_view name)
{
    const auto found = std::find_if(
        m_methods.begin(), m_methods.end(), [name](const auto& m) { return sameName(m.first, name); });
    if (found == m_methods.end())
        return false;
    // A copy: the method may register or remove methods.
    const std::function<void()> method = found->second;
    method();
    return true;
}

void WINDOW::addConditionalControl(CONTROL& control)
{
    // Stored once as a raw pointer, so a control must be removed before it is destroyed.
    if (std::find(m_conditionalControls.begin(), m_conditionalControls.end(), &control)
        == m_conditionalControls.end())
        m_conditionalControls.push_back(&control);
}

void WINDOW::removeConditionalControl(CONTROL& control)
{
    std::erase(m_conditionalControls, &control);
}

void WINDOW::DISABLECONDITIONALCONTROLS()
{
    DISABLECONDITIONALCONTROLS({});
}

void WINDOW::DISABLECONDITIONALCONTROLS(std::span<CONTROL* const> stayingOn)
{
    // Controls listed in stayingOn keep their state.
    for (CONTROL* control : m_conditionalControls)
        if (std::find(stayingOn.begin(), stayingOn.end(), control) == stayingOn.end())
            control->DISABLE();
}

void WINDOW::ENABLECONDITIONALCONTROLS()
{
    for (CONTROL* control : m_conditionalControls)
        control->ENABLE();
}

} // namespace gui
