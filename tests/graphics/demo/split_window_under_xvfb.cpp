// The kit's split window on a real display (Xvfb in the tests), for a driver
// that uses it as a user would (split_window_drag.py): two kit panes side by
// side, a splitter between them. The program tells on stdout, one line each:
//   pane N window 0xID / splitter window 0xID / top window 0xID
//                         the X windows of the panes, the splitter and the
//                         split window, once it has painted; then "ready"
//   paint pane N WxH      a pane's full repaint (PAINT) at its canvas size
//   wm_paint NAME         every WM_PAINT of the split window and the panes
//   sizing / exitsizemove / size W / splitter-moved
//                         the split window's messages of a frame drag, the
//                         WM_SIZE it gets (its wParam) and GWM_SPLITTERMOVED
//   picture ok ... / picture wrong ...
//                         after each splitter release and each frame drag,
//                         once everything has painted: whether the window's
//                         picture (made from the layer's pixels) shows each
//                         pane painted for its place and size now
// A first argument names a PNG file that gets the window's first picture.
// The program ends with 0 when the split window is closed.
#include "demo_program.h"
#include "graphics/windows/gsplitwindow.h"
#include "graphics/windows/gtopappwindow.h"
#include "settle_painting.h"
#include "win/paint/window_capture.h"
#include "win/system/system_colors.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

namespace {

using kitdemo::say;

std::string hex(unsigned long long id)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", id);
    return text;
}

constexpr win::COLORREF rgb(int r, int g, int b)
{
    return static_cast<win::COLORREF>(r | g << 8 | b << 16);
}

// Pane 1: blue with a white ellipse in its middle and a yellow strip at its
// right edge. Pane 2: amber with a dark green ellipse in its middle, a green
// strip at its left edge and a red one at its right edge. The strips are
// 10 pixels wide.
struct Look {
    win::COLORREF ground;
    win::COLORREF figure;
    win::COLORREF leftStrip; // none when equal to the ground
    win::COLORREF rightStrip;
};
constexpr Look kLooks[2]{{rgb(40, 90, 160), rgb(255, 255, 255), rgb(40, 90, 160), rgb(250, 220, 0)},
    {rgb(240, 190, 40), rgb(0, 90, 40), rgb(0, 170, 0), rgb(210, 0, 0)}};
constexpr int kStrip = 10;

class Pane : public graphics::GCHILDAPPWINDOW {
public:
    Pane(gui::WINDOW& owner, int number)
        : GCHILDAPPWINDOW(&owner)
        , m_number(number)
    { }
    void PAINT() override
    {
        const gui::DIMENSION size = canvasSize();
        say("paint pane " + std::to_string(m_number) + " " + std::to_string(size.width) + "x"
            + std::to_string(size.height));
        const Look& look = kLooks[m_number - 1];
        graphics::GRAPHICS& g = *_OGRAPHICS;
        g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
        g.SETBACKGROUNDCOLOR(gui::COLOR(look.ground)).PAINTERASECANVAS();
        g.SETLINECOLOR(gui::COLOR(look.figure)).SETFILLCOLOR(gui::COLOR(look.figure));
        g.PAINTELLIPSE(size.width / 2.0, size.height / 2.0, size.width / 4.0, size.height / 4.0, 1);
        g.SETLINECOLOR(gui::COLOR(look.leftStrip)).SETFILLCOLOR(gui::COLOR(look.leftStrip));
        g.PAINTRECTANGLE(0, 0, kStrip, size.height, 1);
        g.SETLINECOLOR(gui::COLOR(look.rightStrip)).SETFILLCOLOR(gui::COLOR(look.rightStrip));
        g.PAINTRECTANGLE(size.width - kStrip, 0, kStrip, size.height, 1);
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_PAINT)
            say("wm_paint pane " + std::to_string(m_number));
        return GCHILDAPPWINDOW::DISPATCH(event);
    }

private:
    int m_number;
};

class DemoSplit : public graphics::GSPLITWINDOW {
public:
    std::function<void()> afterChange;

    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        const win::UINT message = event.MESSAGE();
        const bool moved = graphics::isSplitterMoved(message, event.WPARAM(), event.LPARAM());
        if (message == win::WM_PAINT)
            say("wm_paint split");
        else if (message == win::WM_SIZING && !m_sizing)
            say("sizing");
        else if (message == win::WM_EXITSIZEMOVE)
            say("exitsizemove");
        else if (message == win::WM_SIZE)
            say("size " + std::to_string(event.WPARAM()));
        else if (moved)
            say("splitter-moved");
        if (message == win::WM_SIZING)
            m_sizing = true;
        const win::LRESULT result = GSPLITWINDOW::DISPATCH(event);
        if ((message == win::WM_EXITSIZEMOVE && m_sizing) || moved) {
            m_sizing = false;
            // Looked at once the loop is back and everything has painted.
            QTimer::singleShot(0, [this] {
                if (afterChange)
                    afterChange();
            });
        }
        return result;
    }
    void CLOSE(gui::EVENT& event) override
    {
        GSPLITWINDOW::CLOSE(event);
        QCoreApplication::quit();
    }

private:
    bool m_sizing = false;
};

// The pane's rectangle in the split window's client area.
win::RECT placeOf(const gui::WINDOW& pane, const gui::WINDOW& split)
{
    win::RECT rect{};
    win::GetWindowRect(pane.HANDLE(), &rect);
    win::MapWindowPoints(nullptr, split.HANDLE(), reinterpret_cast<win::POINT*>(&rect), 2);
    return rect;
}

// What the picture must show: each pane's strips at its own edges and its
// figure in its middle, and the splitter's face colour between the panes.
std::string pictureFacts(const QImage& picture, const win::RECT& one, const win::RECT& two)
{
    const auto colourAt = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    };
    struct Fact {
        const char* what;
        int x;
        int y;
        win::COLORREF colour;
    };
    const int middle = (one.top + one.bottom) / 2;
    const Fact facts[]{
        {"pane 1 ground", one.left + kStrip + 2, one.top + 3, kLooks[0].ground},
        {"pane 1 figure", (one.left + one.right) / 2, middle, kLooks[0].figure},
        {"pane 1 right strip", one.right - 3, middle, kLooks[0].rightStrip},
        {"splitter", one.right + 1, middle, win::GetSysColor(win::COLOR_BTNFACE)},
        {"pane 2 left strip", two.left + 2, middle, kLooks[1].leftStrip},
        {"pane 2 ground", two.left + kStrip + 2, two.top + 3, kLooks[1].ground},
        {"pane 2 figure", (two.left + two.right) / 2, middle, kLooks[1].figure},
        {"pane 2 right strip", two.right - 3, middle, kLooks[1].rightStrip},
    };
    std::string wrong;
    for (const Fact& fact : facts) {
        if (colourAt(fact.x, fact.y) != fact.colour)
            wrong += std::string(" ") + fact.what + " at " + std::to_string(fact.x) + ","
                + std::to_string(fact.y);
    }
    return wrong;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DemoSplit split;
    split.setCaption("Kit split window");
    Pane one(split, 1);
    Pane two(split, 2);
    split.SETPANECLIENT(&one, 1);
    split.SETPANECLIENT(&two, 2);
    split.setSize({600, 400});
    one.SHOW();
    two.SHOW();
    split.SHOW();
    if (!testsupport::settlePainting(split.HANDLE())) {
        say("the window did not finish painting");
        return 1;
    }

    const auto look = [&] {
        testsupport::settlePainting(split.HANDLE());
        const QImage picture = win::detail::captureClient(split.HANDLE());
        const win::RECT a = placeOf(one, split);
        const win::RECT b = placeOf(two, split);
        const std::string wrong = pictureFacts(picture, a, b);
        say(std::string(wrong.empty() ? "picture ok" : "picture wrong:" + wrong) + " pane 1 "
            + std::to_string(a.right - a.left) + "x" + std::to_string(a.bottom - a.top));
        return picture;
    };
    const QImage first = look();
    if (argc > 1 && !first.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        say("the picture could not be written");
        return 1;
    }
    split.afterChange = [&] { look(); };

    // Native X windows, so that the server knows the panes' geometry.
    say("pane 1 window " + hex(win::widgetOf(one.HANDLE())->winId()));
    say("pane 2 window " + hex(win::widgetOf(two.HANDLE())->winId()));
    say("splitter window " + hex(win::widgetOf(split.splitters().at(0)->HANDLE())->winId()));
    say("top window " + hex(win::widgetOf(split.HANDLE())->window()->winId()));
    say("ready");
    return QApplication::exec();
}
