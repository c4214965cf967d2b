// The kit's scroll window on a real display (Xvfb in the tests), for a
// driver that works its scroll bars and frame as a user does
// (scroll_window_under_xvfb.py). A 1000 x 800 area whose pixels name their
// own place (windows/scroll_window_support.h) in a 400 x 300 canvas, run from
// the application's loop. On stdout, one line each:
//   ready <client x> <client y> <canvas w> <canvas h>
//         <horizontal bar x y w h> <vertical bar x y w h>
//         <horizontal thumb x y w h>                        (screen pixels)
//   scroll <h|v> <SB_ code>          a scroll notification of its own bar
//   view <offset x> <offset y> <thumb h> <thumb v> <shown x> <shown y>
//         after each notification: the offsets, the thumbs and the area
//         pixel that the canvas's lower-left pixel shows, read from the
//         window's surface
//   paint                            a WM_PAINT, followed by a view line
//   PAINT <n>                        the n-th full painting of the area
//   sizing, exitsizemove             the frame drag's messages
// With a file name as its argument it saves the window's picture, made from
// the layer's pixels, there once it has painted. It ends when the window is
// closed.
#include "demo_program.h"
#include "graphics/windows/gscrollwindow.h"
#include "scroll_bar_parts.h"
#include "settle_painting.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/paint/window_capture.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "win/window/window_scroll_bars.h"
#include "windows/kit_window_support.h"
#include "windows/scroll_window_support.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <cstdio>
#include <string>

namespace {

constexpr int kBar = 17; // SM_CXVSCROLL, SM_CYHSCROLL

using kitdemo::say;

class DemoScrollWindow : public kittest::CodedScrollWindow {
public:
    DemoScrollWindow()
        : CodedScrollWindow(nullptr, 1000, 800)
    {
        setCaption("Kit scroll window");
    }

    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        const win::UINT message = event.MESSAGE();
        if (message == win::WM_PAINT)
            say("paint");
        else if (message == win::WM_SIZING)
            say("sizing");
        else if (message == win::WM_EXITSIZEMOVE)
            say("exitsizemove");
        else if ((message == win::WM_HSCROLL || message == win::WM_VSCROLL) && event.LPARAM() == 0)
            say(std::string("scroll ") + (message == win::WM_HSCROLL ? "h " : "v ")
                + std::to_string(win::LOWORD(event.WPARAM())));
        const win::LRESULT result = CodedScrollWindow::DISPATCH(event);
        if (message == win::WM_HSCROLL || message == win::WM_VSCROLL || message == win::WM_PAINT)
            reportView();
        return result;
    }
    // The window closes (and is destroyed right after): the program ends.
    void CLOSE(gui::EVENT&) override { win::PostQuitMessage(0); }
    void PAINT() override
    {
        CodedScrollWindow::PAINT();
        say("PAINT " + std::to_string(paints));
    }

    void reportView()
    {
        if (!_OGRAPHICS)
            return;
        const gui::DIMENSION canvas = CANVASAREA().size;
        const kittest::AreaPixel shown
            = kittest::decoded(kittest::surfacePixel(HANDLE(), 0, canvas.height - 1));
        const auto thumb = [](const auto& bar) { return bar ? bar->THUMBPOSITION() : -1; };
        say("view " + std::to_string(_OGRAPHICS->surfaces._NSCROLLOFFSX) + " "
            + std::to_string(_OGRAPHICS->surfaces._NSCROLLOFFSY) + " "
            + std::to_string(thumb(horizontalBar())) + " " + std::to_string(thumb(verticalBar())) + " "
            + std::to_string(shown.x) + " " + std::to_string(shown.y));
    }
};

// Where the thumb of the window's horizontal bar lies on the screen, as its
// style draws it.
QRect horizontalThumb(win::HWND hwnd)
{
    for (QScrollBar* bar : win::widgetOf(hwnd)->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Horizontal)
            return testsupport::scrollBarPart(bar, QStyle::SC_ScrollBarSlider)
                .translated(bar->mapToGlobal(QPoint(0, 0)));
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DemoScrollWindow window;
    // A canvas of 400 x 300 inside both bars, whatever the frame takes.
    window.setSize({600, 500});
    const gui::DIMENSION first = window.CANVASAREA().size;
    window.setSize({600 + 400 - first.width, 500 + 300 - first.height});
    window.SHOW(win::SW_SHOW);
    if (!testsupport::settlePainting(window.HANDLE())) {
        std::fprintf(stderr, "the window did not finish painting\n");
        return 1;
    }
    if (argc > 1) {
        const QImage picture = win::detail::captureWindow(window.HANDLE());
        if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "the picture could not be saved\n");
            return 1;
        }
        // The picture shows the area's lower-left 400 x 300 pixels inside the
        // frame, which is as wide on the left as on the right and the bottom.
        const int frame = (picture.width() - 400 - kBar) / 2;
        const int top = picture.height() - frame - kBar - 300;
        const auto areaPixelAt = [&picture](int x, int y) {
            const QRgb pixel = picture.pixel(x, y);
            return kittest::decoded(
                win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel))));
        };
        if (areaPixelAt(frame, top + 299) != kittest::AreaPixel{0, 0}
            || areaPixelAt(frame + 399, top) != kittest::AreaPixel{399, 299}) {
            std::fprintf(stderr, "the picture does not show the area's lower-left part\n");
            return 1;
        }
    }
    const gui::DIMENSION canvas = window.CANVASAREA().size;
    win::POINT client{0, 0};
    win::ClientToScreen(window.HANDLE(), &client);
    const QRect thumb = horizontalThumb(window.HANDLE());
    const auto numbers = [](std::initializer_list<long> values) {
        std::string text;
        for (const long value : values)
            text += " " + std::to_string(value);
        return text;
    };
    say("ready"
        + numbers({client.x, client.y, canvas.width, canvas.height, client.x, client.y + canvas.height,
            canvas.width, kBar, client.x + canvas.width, client.y, kBar, canvas.height})
        + numbers({thumb.x(), thumb.y(), thumb.width(), thumb.height()}));
    window.reportView();

    return kitdemo::runMessageLoop();
}
