// The kit's shell window on a real display (Xvfb in the tests):
//   drag          a shell with one maximised and one normal kit document, for
//                 a driver that drags the frame (shell_window_drag.py). Every
//                 message of a drag and every repaint goes to stdout, one line
//                 each; "settled" follows once the paints after a drag are
//                 done, with what the maximised document's pixels show. The
//                 program ends when the shell is closed.
//   picture FILE  a shell with two kit documents side by side; the whole
//                 window, as the layer's pixels show it, is written to FILE.
#include "demo_program.h"
#include "graphics/windows/gshellwindow.h"
#include "settle_painting.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/paint/window_capture.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using kitdemo::say;

int fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

using Painter = std::function<void(graphics::GRAPHICS&)>;

// A kit window that tells of its paints and of the frame sizing it hears of.
template<typename Kit> class Told : public Kit {
public:
    template<typename... Args>
    Told(std::string name, Painter painter, Args&&... args)
        : Kit(std::forward<Args>(args)...)
        , m_name(std::move(name))
        , m_painter(std::move(painter))
    { }
    void PAINT() override
    {
        say("PAINT " + m_name);
        m_painter(*this->_OGRAPHICS);
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_SIZING)
            say(m_name + " WM_SIZING");
        else if (event.MESSAGE() == win::WM_EXITSIZEMOVE)
            say(m_name + " WM_EXITSIZEMOVE");
        return Kit::DISPATCH(event);
    }

private:
    std::string m_name;
    Painter m_painter;
};

class Shell : public Told<graphics::GSHELLWINDOW> {
public:
    using Told::Told;
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        const win::LRESULT result = Told::DISPATCH(event);
        if (event.MESSAGE() == win::WM_EXITSIZEMOVE && endOfDrag)
            endOfDrag();
        return result;
    }
    // The program ends with its shell.
    void CLOSE(gui::EVENT& event) override
    {
        GSHELLWINDOW::CLOSE(event);
        win::PostQuitMessage(0);
    }

    std::function<void()> endOfDrag;
};

using Document = Told<graphics::GCHILDAPPWINDOW>;

// The maximised document's picture: 16-pixel cells coloured from their place
// (y upwards), so that a pixel tells which canvas pixel it shows.
win::COLORREF codedColour(int x, int y)
{
    return win::RGB(static_cast<win::BYTE>(8 * (x / 16)), static_cast<win::BYTE>(8 * (y / 16)), 0xC0);
}

void paintCoded(graphics::GRAPHICS& g)
{
    const gui::DIMENSION area = g.area._ODIM;
    for (int y = 0; y < area.height; y += 16) {
        for (int x = 0; x < area.width; x += 16) {
            g.SETBACKGROUNDCOLOR(gui::COLOR(codedColour(x, y)));
            g.PAINTERASEAREA(x, y, 16, 16);
        }
    }
}

// The shell's own picture: its background colour, a frame and its name.
void paintShell(graphics::GRAPHICS& g)
{
    const gui::DIMENSION area = g.area._ODIM;
    g.PAINTERASECANVAS();
    g.SETLINECOLOR(16);
    g.PAINTRECTANGLE(6, 6, area.width - 12, area.height - 12);
    g.PAINTSTRING(area.width / 2.0, 14, "GSHELLWINDOW", 7);
}

void paintEllipse(graphics::GRAPHICS& g)
{
    const gui::DIMENSION area = g.area._ODIM;
    g.SETBACKGROUNDCOLOR(15).PAINTERASECANVAS();
    g.SETFILLCOLOR(gui::COLOR(win::RGB(220, 40, 40)));
    g.PAINTELLIPSE(area.width / 2.0, area.height / 2.0, area.width / 2.0 - 15, area.height / 2.0 - 15, 1, 10);
}

void paintStripes(graphics::GRAPHICS& g)
{
    const gui::DIMENSION area = g.area._ODIM;
    g.SETBACKGROUNDCOLOR(15).PAINTERASECANVAS();
    g.SETLINECOLOR(gui::COLOR(win::RGB(30, 60, 200)));
    g.SETLINEWIDTH(3);
    for (int x = -area.height; x < area.width; x += 20)
        g.PAINTLINE(x, 0, x + area.height, area.height);
}

win::LRESULT tellingClientProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (message == win::WM_PAINT)
        say("WM_PAINT client");
    return graphics::GSHELLWINDOW::SHELLWINPROC(hwnd, message, wParam, lParam);
}

// Whether the document shows its coded picture at its present size.
std::string pictureFacts(const Document& document)
{
    const QImage shot = win::detail::captureClient(document.HANDLE());
    const gui::DIMENSION size = document.CANVASAREA().size;
    int wrong = 0;
    for (int y = 8; y < size.height; y += 16) {
        for (int x = 8; x < size.width; x += 16) {
            const QRgb seen = shot.pixel(x, size.height - 1 - y);
            const win::COLORREF wanted = codedColour(x, y);
            wrong += qRgb(win::GetRValue(wanted), win::GetGValue(wanted), win::GetBValue(wanted))
                != (seen | 0xFF000000);
        }
    }
    return "max shows " + std::to_string(size.width) + "x" + std::to_string(size.height) + " with "
        + std::to_string(wrong) + " wrong cells";
}

// Tells "settled" once nothing waits for a paint for a while after a drag.
class SettleWatch {
public:
    SettleWatch(win::HWND shell, const Document& maximised)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, shell, &maximised] {
            m_quiet = testsupport::waitsForPaint(shell) ? 0 : m_quiet + 1;
            if (m_quiet < 10)
                return;
            m_timer.stop();
            say(pictureFacts(maximised));
            say("settled");
        });
    }
    void start()
    {
        m_quiet = 0;
        m_timer.start();
    }

private:
    QTimer m_timer;
    int m_quiet = 0;
};

int drag()
{
    Shell shell("shell", paintShell);
    shell.setCaption("Kit shell drag");
    shell.setSize({520, 380});
    Document maximised("max", paintCoded, &shell);
    Document normal("normal", paintEllipse, &shell);
    normal.setSize({160, 120});
    maximised.SHOW();
    normal.SHOW();
    win::ShowWindow(maximised.HANDLE(), win::SW_MAXIMIZE);
    win::SetWindowLongA(
        shell.mdiClientHandle(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&tellingClientProc));
    shell.SHOW();
    if (!testsupport::settlePainting(shell.HANDLE()))
        return fail("the shell did not finish painting");
    SettleWatch watch(shell.HANDLE(), maximised);
    shell.endOfDrag = [&watch] { watch.start(); };
    say("ready");

    return kitdemo::runMessageLoop();
}

int picture(const char* file)
{
    Shell shell("shell", paintShell);
    shell.setCaption("Kit shell window");
    shell.setSize({560, 400});
    Document left("left", paintEllipse, &shell);
    Document right("right", paintStripes, &shell);
    left.setSize({220, 200});
    right.setSize({220, 200});
    left.setOrigin({30, 110});
    right.setOrigin({280, 110});
    left.SHOW();
    right.SHOW();
    shell.SHOW();
    if (!testsupport::settlePainting(shell.HANDLE()))
        return fail("the shell did not finish painting");
    const QImage shot = win::detail::captureWindow(shell.HANDLE());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(file)))
        return fail(std::string("the picture could not be written to ") + file);
    say(std::string("written ") + file);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string scenario = argc > 1 ? argv[1] : "";
    if (scenario == "drag")
        return drag();
    if (scenario == "picture" && argc > 2)
        return picture(argv[2]);
    return fail("usage: kit_shell_under_xvfb drag | picture FILE");
}
