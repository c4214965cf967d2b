// The kit's tab window on a real display (Xvfb in the tests), driven from
// outside by tab_window_under_xvfb.py through XTest. The program shows the
// demo tab window (a coded kit page, a coded data page, a plain data page),
// makes the page surface and the pages windows of their own on the X server
// (so that their places can be read there) and logs on stdout, one line
// each, what the driver checks:
//   ready top=ID surface=ID coded=ID data=ID   the X windows
//   tab N X Y                                  the middle of tab N in the
//                                              window's client area
//   sizing | exitsizemove | tabwindow paint    the tab window's messages
//   tabselect NAME                             the user selected a tab
//   paint CODED|DATA W H                       a page painted its picture
//   data exitsizemove                          the data page heard the end
// The window manager's close ends the program with 0.
//
// With "picture PATH" it writes the window's picture, from the layer's
// pixels, with the data page selected, and ends.
#include "demo/tab_demo.h"
#include "demo_program.h"
#include "settle_painting.h"
#include "win/controls/tab_control.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/paint/window_capture.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <string>

namespace {

using kitdemo::say;

class LoggedTabDemo : public kitdemo::TabDemo {
public:
    LoggedTabDemo()
    {
        coded.painted = [this] { sayPainted("CODED", coded.canvasSize()); };
        data.painted = [this] { sayPainted("DATA", data.canvasSize()); };
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.HWND() == HANDLE()) {
            switch (event.MESSAGE()) {
            case win::WM_SIZING:
                say("sizing");
                break;
            case win::WM_EXITSIZEMOVE:
                say("exitsizemove");
                break;
            case win::WM_PAINT:
                say("tabwindow paint");
                break;
            default:
                break;
            }
        }
        return TabDemo::DISPATCH(event);
    }
    void TABSELECT(gui::EVENT& event) override
    {
        say("tabselect " + tabs().SELECTEDTAB());
        TabDemo::TABSELECT(event);
    }
    void CLOSE(gui::EVENT& event) override
    {
        TabDemo::CLOSE(event);
        win::PostQuitMessage(0);
    }

private:
    static void sayPainted(const char* name, gui::DIMENSION size)
    {
        say(std::string("paint ") + name + " " + std::to_string(size.width) + " "
            + std::to_string(size.height));
    }
};

// The data page hears the end of a size or move from the tab window.
class DataListener {
public:
    explicit DataListener(win::HWND page)
    {
        s_previous = reinterpret_cast<win::WNDPROC>(
            win::SetWindowLongA(page, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&procedure)));
    }

private:
    static win::LRESULT procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
    {
        if (message == win::WM_EXITSIZEMOVE)
            say("data exitsizemove");
        return win::CallWindowProcA(s_previous, hwnd, message, wParam, lParam);
    }
    static inline win::WNDPROC s_previous = nullptr;
};

void setClientSize(gui::WINDOW& window, int width, int height)
{
    win::RECT outer{0, 0, width, height};
    win::AdjustWindowRectEx(
        &outer, static_cast<win::DWORD>(win::GetWindowLongA(window.HANDLE(), win::GWL_STYLE)), win::FALSE, 0);
    win::SetWindowPos(window.HANDLE(), nullptr, 40, 40, outer.right - outer.left, outer.bottom - outer.top,
        win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

std::string xId(win::HWND hwnd)
{
    return std::to_string(win::widgetOf(hwnd)->winId());
}

int picture(const char* path)
{
    kitdemo::TabDemo window;
    setClientSize(window, 360, 240);
    window.SHOW();
    window.tabs().SELECTTAB("DATA");
    window.GDATAWINTAB();
    if (!testsupport::settlePainting(window.HANDLE()))
        return 1;
    const QImage shot = win::detail::captureWindow(window.HANDLE());
    return shot.save(QString::fromUtf8(path)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "picture" && argc > 2)
        return picture(argv[2]);
    if (mode != "run") {
        std::fprintf(stderr, "usage: %s run | picture PATH\n", argv[0]);
        return 2;
    }

    LoggedTabDemo window;
    setClientSize(window, 420, 300);
    const DataListener listener(window.data.HANDLE());
    // Windows of their own on the X server, so that the driver reads where
    // the pages lie.
    for (const win::HWND each : {window.coded.HANDLE(), window.data.HANDLE()})
        win::widgetOf(each)->winId();
    window.SHOW();
    if (!testsupport::settlePainting(window.HANDLE()))
        return 1;
    say("ready top=" + xId(window.HANDLE()) + " surface=" + xId(window.tabs().__FORMSURFACE()->HANDLE())
        + " coded=" + xId(window.coded.HANDLE()) + " data=" + xId(window.data.HANDLE()));
    const win::LRESULT count = win::SendMessageA(window.tabs().HANDLE(), win::TCM_GETITEMCOUNT, 0, 0);
    for (win::LRESULT i = 0; i < count; ++i) {
        win::RECT rect{};
        win::SendMessageA(window.tabs().HANDLE(), win::TCM_GETITEMRECT, static_cast<win::WPARAM>(i),
            reinterpret_cast<win::LPARAM>(&rect));
        say("tab " + std::to_string(i) + " " + std::to_string((rect.left + rect.right) / 2) + " "
            + std::to_string((rect.top + rect.bottom) / 2));
    }

    const int exitCode = kitdemo::runMessageLoop();
    say("end");
    return exitCode;
}
