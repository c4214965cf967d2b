#include "graphics/windows/gshellwindow.h"

#include "gui/windows/toolbar.h"
#include "win/paint/paint_cycle.h"
#include "win/window/window_geometry.h"

#include <vector>

namespace graphics {

namespace {

constexpr int kShellBackground = 7;

bool restoresOrMaximises(const gui::EVENT& event)
{
    // The whole value: a command with the low four bits set is another one.
    return event.MESSAGE() == win::WM_SYSCOMMAND
        && (event.WPARAM() == win::SC_RESTORE || event.WPARAM() == win::SC_MAXIMIZE);
}

win::LRESULT classDefault(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    const auto classProcedure = reinterpret_cast<win::WNDPROC>(win::GetClassLongA(hwnd, win::GCL_WNDPROC));
    return win::CallWindowProcA(classProcedure, hwnd, message, wParam, lParam);
}

} // namespace

gui::DIMENSION ShellWindowCore::canvasSize() const
{
    win::RECT client{};
    win::GetClientRect(controlHolder(), &client);
    return {client.right, client.bottom};
}

void ShellWindowCore::INTERNREFRESH()
{
    if (!_OGRAPHICS)
        return;
    const gui::DIMENSION canvas = canvasSize();
    if (!_OGRAPHICS->surfaces._PREFRESHMEMDC || canvas.width != _NLASTWIDTH
        || canvas.height != _NLASTHEIGHT) {
        PAINTNEW();
        _NLASTWIDTH = canvas.width;
        _NLASTHEIGHT = canvas.height;
        return;
    }
    _OGRAPHICS->INTERNREFRESH(gui::BOUNDINGBOX{{0, 0}, canvas});
}

win::LRESULT ShellWindowCore::followMessage(const gui::EVENT& event, win::LRESULT result)
{
    AppWindowCore::followMessage(event, result);
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
        tellKitChildren(Tell::Sizing, true);
        break;
    case win::WM_EXITSIZEMOVE:
        tellKitChildren(Tell::EndOfSizing, true);
        break;
    default:
        if (restoresOrMaximises(event))
            tellKitChildren(Tell::Both, false);
        break;
    }
    return result;
}

void ShellWindowCore::refreshChildren()
{
    if (!mayPaint())
        return;
    AppWindowCore::refreshChildren();
    if (gui::TOOLBAR* toolbar = window().TOOLBAR(); toolbar && toolbar->FLAT() && toolbar->ISVISIBLE())
        toolbar->REPAINT();
}

void ShellWindowCore::tellKitChildren(Tell what, bool maximisedOnly)
{
    // By handle: a child may close another one when it hears of the change.
    std::vector<win::HWND> children;
    for (const gui::WINDOW* child : window().GETALLCHILDREN())
        children.push_back(child->HANDLE());
    for (const win::HWND child : children) {
        gui::WINDOW* object = gui::WINDOW::GetObjectByHandle(child);
        if (!dynamic_cast<KitControl*>(object) || (maximisedOnly && !object->ISZOOMED()))
            continue;
        if (what != Tell::EndOfSizing) {
            win::RECT frame{};
            win::GetWindowRect(child, &frame);
            win::SendMessageA(
                child, win::WM_SIZING, win::WMSZ_BOTTOMRIGHT, reinterpret_cast<win::LPARAM>(&frame));
        }
        if (what != Tell::Sizing)
            win::SendMessageA(child, win::WM_EXITSIZEMOVE, 0, 0);
    }
}

GSHELLWINDOW::GSHELLWINDOW(gui::WINDOW* owner, win::DWORD style)
    : KitWindow(owner, style)
{
    // The procedure replaced is not kept: SHELLWINPROC hands on to the class's.
    if (const win::HWND client = mdiClientHandle())
        win::SetWindowLongA(client, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&SHELLWINPROC));
    _OGRAPHICS->SETBACKGROUNDCOLOR(kShellBackground);
}

win::LRESULT GSHELLWINDOW::SHELLWINPROC(
    win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (!hwnd)
        return 0;
    if (message != win::WM_ERASEBKGND && message != win::WM_PAINT)
        return classDefault(hwnd, message, wParam, lParam);
    // Before the shell is made, after it is torn down, or on a frame that is
    // no kit shell, the client paints as its class does.
    auto* shell = dynamic_cast<GSHELLWINDOW*>(gui::WINDOW::GetObjectByHandle(win::GetParent(hwnd)));
    if (!shell || !shell->_OGRAPHICS)
        return classDefault(hwnd, message, wParam, lParam);
    if (message == win::WM_ERASEBKGND) {
        // The client never erases itself; while the frame is dragged the
        // frame erases for it.
        if (shell->_LRESIZEAKTIV)
            win::SendMessageA(shell->HANDLE(), win::WM_ERASEBKGND, wParam, lParam);
        return 0;
    }
    // During a drag the client is validated with nothing painted, so that
    // no paint message stays pending for it (on Windows one would come back
    // at once, for ever); the repaint after the drag invalidates it again.
    win::PAINTSTRUCT paint;
    win::BeginPaint(hwnd, &paint);
    if (!shell->_LRESIZEAKTIV)
        shell->INTERNREFRESH();
    win::EndPaint(hwnd, &paint);
    return 0;
}

} // namespace graphics
