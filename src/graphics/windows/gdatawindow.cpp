#include "graphics/windows/gdatawindow.h"

#include "graphics/context/kit_functions.h"
#include "graphics/windows/kit_messages.h"
#include "gui/windows/control.h"
#include "gui/windows/slider.h"
#include "win/gdi.h"
#include "win/paint/paint_cycle.h"

namespace graphics {

namespace {

// RDW_INVALIDATE | RDW_FRAME: the control repaints over what is there.
constexpr win::UINT kRedrawWithoutErase = 0x401;

// Background colour numbers of the two windows.
constexpr int kDataWindowBackground = 7;
constexpr int kDialogBackground = 15;

// The version code from which the runtime wants WM_SIZING answered with 0.
constexpr int kSizingAnswerVersion = 27;

// The control and each of its direct child windows.
void redrawControl(win::HWND control)
{
    for (win::HWND child = win::GetWindow(control, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT))
        win::RedrawWindow(child, nullptr, nullptr, kProtocolRedrawFlags);
    win::RedrawWindow(control, nullptr, nullptr, kProtocolRedrawFlags);
}

// The window procedure's common part: the class's procedure, then the kit's
// answer to the colour requests of static controls.
win::LRESULT transparentWindowProcedure(TransparentWindowCore* (*kitWindowOf)(win::HWND), win::HWND hwnd,
    win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (!hwnd)
        return 0;
    // The procedure of the class, not the one this procedure replaced.
    const auto classProcedure = reinterpret_cast<win::WNDPROC>(win::GetClassLongA(hwnd, win::GCL_WNDPROC));
    const win::LRESULT result = win::CallWindowProcA(classProcedure, hwnd, message, wParam, lParam);
    if (message != win::WM_CTLCOLORSTATIC && message != win::WM_CTLCOLORSCROLLBAR)
        return result;
    TransparentWindowCore* window = kitWindowOf(hwnd);
    if (!window)
        return result;
    return window->answerControlColour(
        reinterpret_cast<win::HDC>(wParam), reinterpret_cast<win::HWND>(lParam), result);
}

} // namespace

TransparentWindowCore::TransparentWindowCore(gui::WINDOW& window)
    : KitWindowCore(window)
    , _PTRANSBRUSH(static_cast<win::HBRUSH>(win::GetStockObject(win::NULL_BRUSH)))
{ }

void TransparentWindowCore::SETTRANSPARENT(bool transparent, bool backgroundColour)
{
    _LTRANSPARENT = transparent;
    _LBACKGROUNDCOLOR = backgroundColour;
    if (window().ISVISIBLE())
        window().REPAINT();
}

win::LRESULT TransparentWindowCore::answerControlColour(
    win::HDC hdc, win::HWND control, win::LRESULT classAnswer)
{
    if (!_LTRANSPARENT)
        return classAnswer;
    gui::WINDOW* object = gui::WINDOW::GetObjectByHandle(control);
    if (!object || !object->ISVISIBLE())
        return classAnswer;
    // The library's image and scroll-bar controls; a slider is one of them.
    if (dynamic_cast<gui::FIXEDICON*>(object) || dynamic_cast<gui::SLIDER*>(object)) {
        if (!_LBACKGROUNDCOLOR || !_OGRAPHICS || !BACKGROUND())
            return classAnswer;
        win::SetBkColor(hdc, _OGRAPHICS->colours._NBACKGRCOLOR);
        return reinterpret_cast<win::LRESULT>(BACKGROUND()->HANDLE());
    }
    // Read-only edits ask as statics do and keep their own colours.
    if (dynamic_cast<gui::EDIT*>(object))
        return classAnswer;
    win::SetBkMode(hdc, win::TRANSPARENT);
    if (_OGRAPHICS && _OGRAPHICS->surfaces._PREFRESHMEMDC) {
        // A focused check box or radio button gets no copy: it keeps its
        // focus frame.
        const bool copy = dynamic_cast<gui::FIXEDTEXT*>(object)
            || ((dynamic_cast<gui::RADIOBUTTON*>(object) || dynamic_cast<gui::CHECKBOX*>(object))
                && win::GetFocus() != control);
        if (copy)
            _OGRAPHICS->INTERNREFRESH(boxOf(*object));
    }
    return reinterpret_cast<win::LRESULT>(_PTRANSBRUSH);
}

win::LRESULT TransparentWindowCore::followMessage(const gui::EVENT& event, win::LRESULT result)
{
    followSharedMessage(event);
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
        return g_runtimeVersion >= kSizingAnswerVersion ? 0 : result;
    case win::WM_EXITSIZEMOVE:
        // Every end of a move or size repaints, sized or not.
        placeFormAfterSizeMove();
        window().REPAINT();
        _LSIZING = false;
        break;
    case win::WM_NCACTIVATE:
        if (event.WPARAM() != 0)
            window().REPAINT();
        break;
    case GWM_REPAINT_MESSAGE:
        if (event.WPARAM() == GWM_REDRAWCONTROL_CODE) {
            const auto control = reinterpret_cast<win::HWND>(event.LPARAM());
            const gui::WINDOW* object = gui::WINDOW::GetObjectByHandle(control);
            if (object && win::GetFocus() != control && object->ISVISIBLE())
                win::RedrawWindow(control, nullptr, nullptr, kRedrawWithoutErase);
        }
        break;
    case win::WM_ERASEBKGND:
    case win::WM_PAINT:
        // The background counts as erased: the picture covers it.
        return 1;
    default:
        break;
    }
    return result;
}

void TransparentWindowCore::controlEnabledChanged(gui::CONTROL& control, bool enabled)
{
    if (!_LTRANSPARENT || !_OGRAPHICS || !isTransparentStatic(control))
        return;
    // Only when the control now is in the state that was asked for.
    if ((win::IsWindowEnabled(control.HANDLE()) != win::FALSE) != enabled)
        return;
    _OGRAPHICS->INTERNREFRESH(boxOf(control));
    control.REPAINT();
}

void TransparentWindowCore::releaseResources()
{
    if (_PTRANSBRUSH) {
        win::DeleteObject(_PTRANSBRUSH); // a stock object: left intact
        _PTRANSBRUSH = nullptr;
    }
    KitWindowCore::releaseResources();
}

bool TransparentWindowCore::mayPaint() const
{
    return !window().ISICONIC();
}

void TransparentWindowCore::refreshChildren()
{
    forEachChildObject(controlHolder(), [](win::HWND child, gui::WINDOW& object) {
        if (!object.ISVISIBLE())
            return;
        redrawControl(child);
        if (dynamic_cast<gui::SLIDER*>(&object))
            win::SendMessageA(child, win::WM_SIZE, 0, 0);
    });
}

void TransparentWindowCore::refreshExposedChildren(const gui::BOUNDINGBOX& area)
{
    // No box is copied here: each static control's colour request does it.
    forEachChildObject(controlHolder(), [&area](win::HWND child, gui::WINDOW& object) {
        if (sharesArea(object, area) && object.ISVISIBLE())
            redrawControl(child);
    });
}

GDATAWINDOW::GDATAWINDOW(gui::WINDOW* owner, const gui::RESOURCEID& form, int controlId)
    : KitWindow(owner, form, controlId)
{
    VIEWFORM();
    AUTOSCROLL = false;
    if (FORMWINDOW())
        win::SetWindowLongA(
            FORMWINDOW()->HANDLE(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&DATAWINPROC));
    _OGRAPHICS->SETBACKGROUNDCOLOR(kDataWindowBackground);
}

void GDATAWINDOW::PAINTNEW()
{
    DISABLESCROLLBARS();
    KitWindow::PAINTNEW();
}

void GDATAWINDOW::DISABLESCROLLBARS()
{
    if (gui::FORMSURFACE* form = FORMWINDOW()) {
        form->RESETMINSIZE();
        form->SBCREATE = false;
    }
}

void GDATAWINDOW::placeFormAfterSizeMove()
{
    if (gui::FORMSURFACE* form = FORMWINDOW())
        form->setOrigin({0, 0});
}

win::LRESULT GDATAWINDOW::DATAWINPROC(
    win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    // The form surface belongs to the data window.
    const auto kitWindowOf = [](win::HWND surface) -> TransparentWindowCore* {
        const gui::WINDOW* form = gui::WINDOW::GetObjectByHandle(surface);
        return form ? dynamic_cast<TransparentWindowCore*>(form->OWNER()) : nullptr;
    };
    return transparentWindowProcedure(kitWindowOf, hwnd, message, wParam, lParam);
}

GDIALOGWINDOW::GDIALOGWINDOW(gui::WINDOW* owner, const gui::RESOURCEID& form, bool modal)
    : KitWindow(owner, form, modal)
{
    win::SetWindowLongA(HANDLE(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&DIALOGWINPROC));
    _OGRAPHICS->SETBACKGROUNDCOLOR(kDialogBackground);
}

win::LRESULT GDIALOGWINDOW::DIALOGWINPROC(
    win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    const auto kitWindowOf = [](win::HWND dialog) -> TransparentWindowCore* {
        return dynamic_cast<TransparentWindowCore*>(gui::WINDOW::GetObjectByHandle(dialog));
    };
    return transparentWindowProcedure(kitWindowOf, hwnd, message, wParam, lParam);
}

} // namespace graphics
