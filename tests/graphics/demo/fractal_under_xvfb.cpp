// A large fractal drawing that processes messages, in a real window on a
// real display (Xvfb in the tests), run from the application's own message
// loop. What happens in the drawing's pump is the scenario:
//   close   the window is closed: the drawing ends, the program goes on and
//           ends normally afterwards;
//   quit    WM_QUIT is posted: the drawing ends and the application's loop
//           gets the quit with its exit code;
//   second  a second drawing starts in the same window: it completes, the
//           first ends, and the screen shows what the window's surface holds.
// Exit code 0 when everything happened as it must.
#include "demo_program.h"
#include "graphics/windows/gtopappwindow.h"
#include "settle_painting.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

namespace {

constexpr int kQuitCode = 42;

struct Run {
    bool drawing = false; // the first drawing is running
    bool interruptedDuring = false; // the scenario's event came while it ran
    bool returned = false;
};

// The part of the first drawing's area that an interrupted drawing (rows
// from the bottom up) never reaches: its top-left pixel is still the ground.
bool topLeftUntouched(graphics::GRAPHICS& g, int x, int y, int h)
{
    return g.GETPOINTCOLOR(x, y + h - 1) == 0xFFFFFF;
}

int fail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string scenario = argc > 1 ? argv[1] : "";
    if (scenario != "close" && scenario != "quit" && scenario != "second")
        return fail("usage: kit_fractal_under_xvfb close|quit|second");

    auto window = std::make_unique<graphics::GTOPAPPWINDOW>();
    window->setSize({640, 480});
    window->SHOW(win::SW_SHOW);
    if (!testsupport::settlePainting(window->HANDLE()))
        return fail("the window did not finish painting");
    graphics::GRAPHICS& g = *window->_OGRAPHICS;
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
    g.SETBACKGROUNDCOLOR(gui::COLOR(0xFFFFFF)).PAINTERASECANVAS();
    const int w = 560, h = 400;
    // 256 steps a pixel: long enough to be interrupted well before its end.
    const rt::ArrayRef params = rt::Array::make(22);
    (*params)[4] = 256;

    Run run;
    QTimer::singleShot(0, [&] {
        // The interruption comes while the drawing processes its messages.
        QTimer::singleShot(10, [&] {
            run.interruptedDuring = run.drawing;
            if (scenario == "close")
                window->DESTROY();
            else if (scenario == "quit")
                win::PostQuitMessage(kQuitCode);
            else
                window->_OGRAPHICS->PAINTFRACTAL(20, 20, 120, 90, 0, nullptr, true);
        });
        run.drawing = true;
        g.PAINTFRACTAL(0, 0, w, h, 0, params, true);
        run.drawing = false;
        run.returned = true;
        // The program goes on after the drawing: it ends its loop itself.
        if (scenario != "quit")
            win::PostQuitMessage(0);
    });

    const int exitCode = kitdemo::runMessageLoop();

    if (!run.returned)
        return fail("the drawing did not return");
    if (!run.interruptedDuring)
        return fail("the drawing ended before the interruption came");
    if (scenario == "close") {
        if (window->drawingContext() || exitCode != 0)
            return fail("the window is still there, or the loop ended with the wrong code");
    } else if (scenario == "quit") {
        if (exitCode != kQuitCode)
            return fail("the application's loop did not get the quit's exit code");
        if (!topLeftUntouched(g, 0, 0, h))
            return fail("the drawing went on after the quit");
    } else {
        if (exitCode != 0)
            return fail("the loop ended with the wrong code");
        if (!topLeftUntouched(g, 0, 0, h))
            return fail("the first drawing went on after the second one");
        // The second drawing's corner, c = -1.5 - 1.1i, escapes at once: painted.
        if (g.GETPOINTCOLOR(20, 20) == 0xFFFFFF)
            return fail("the second drawing did not paint");
        // What the user sees is what the window's surface holds.
        QWidget* widget = win::widgetOf(window->HANDLE());
        auto* surfaceWidget = dynamic_cast<win::WinWidget*>(widget);
        if (!surfaceWidget)
            return fail("the window has no surface");
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QImage surface = surfaceWidget->surface().copy().convertToFormat(QImage::Format_RGB32);
        QWidget* top = widget->window();
        const QPoint at = widget->mapTo(top, QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(top->winId(), at.x(), at.y(), surface.width(), surface.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (shot != surface)
            return fail("the screen differs from the window's surface");
    }
    std::printf("%s: as it must\n", scenario.c_str());
    return 0;
}
