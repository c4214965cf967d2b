// The kit's push buttons with pictures on a kit window on a real display
// (Xvfb in the tests): bitmaps stretched, fitted into an ellipse and a
// capsule, centred and cut under the frame, and an icon, each with magenta
// as its transparent colour over the window's coloured cells. The whole
// window, as the layer's pixels show it, is written to FILE
// (docs/pictures/button_pictures.png is one); the program fails when magenta
// shows anywhere or a picture is missing.
#include "graphics/context/graphics.h"
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtopappwindow.h"
#include "graphics/windows/gtranspushbutton.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/icon.h"
#include "settle_painting.h"
#include "win/gdi.h"
#include "win/paint/window_capture.h"
#include "win/window.h"
#include "win/window/window_state.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

constexpr win::COLORREF kMagenta = win::RGB(255, 0, 255);
constexpr win::COLORREF kRing = win::RGB(230, 120, 20);

// The window's picture: 20-pixel cells coloured from their place.
class Window : public graphics::GTOPAPPWINDOW {
public:
    void PAINT() override
    {
        graphics::GRAPHICS& g = *_OGRAPHICS;
        const gui::DIMENSION area = g.area._ODIM;
        for (int y = 0; y < area.height; y += 20) {
            for (int x = 0; x < area.width; x += 20) {
                g.SETBACKGROUNDCOLOR(
                    gui::COLOR(win::RGB(win::BYTE(120 + x / 4), win::BYTE(150 + y / 3), 200)));
                g.PAINTERASEAREA(x, y, 20, 20);
            }
        }
    }
};

std::shared_ptr<gui::BITMAP> bitmapOf(
    int width, int height, const std::function<win::COLORREF(int, int)>& colour)
{
    std::vector<uint32_t> bits;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const win::COLORREF c = colour(x, y);
            bits.push_back(
                uint32_t(win::GetRValue(c)) << 16 | uint32_t(win::GetGValue(c)) << 8 | win::GetBValue(c));
        }
    }
    return std::make_shared<gui::BITMAP>(win::CreateBitmap(width, height, 1, 32, bits.data()));
}

// A ring and a dot on magenta.
std::shared_ptr<gui::BITMAP> target()
{
    return bitmapOf(24, 24, [](int x, int y) {
        const int dx = 2 * x - 23;
        const int dy = 2 * y - 23;
        const int r2 = dx * dx + dy * dy;
        if (r2 < 6 * 6)
            return win::RGB(20, 40, 160);
        if (r2 >= 12 * 12 && r2 < 20 * 20)
            return kRing;
        return kMagenta;
    });
}

// Rows in colours of their own, every fourth pixel of a row magenta.
std::shared_ptr<gui::BITMAP> rows()
{
    return bitmapOf(32, 32, [](int x, int y) {
        return x % 4 == 0 ? kMagenta : win::RGB(win::BYTE(10 + 7 * y), win::BYTE(200 - 5 * y), 60);
    });
}

int countOf(const QImage& shot, win::COLORREF colour)
{
    const QRgb wanted = qRgb(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour));
    int n = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            n += (shot.pixel(x, y) | 0xFF000000) == wanted;
    }
    return n;
}

int picture(const char* file)
{
    Window window;
    window.setCaption("Kit button pictures");
    window.setSize({480, 260});
    using graphics::GFORMPUSHBUTTON;
    using graphics::GTRANSPUSHBUTTON;

    // Stretched into the area inside the frame.
    GTRANSPUSHBUTTON stretched(window, 101, gui::POINT{20, 120}, gui::DIMENSION{100, 50}, {}, {}, 5);
    stretched.setImage(target());
    // Centred at its own size under the frame: the middle rows of 32.
    GTRANSPUSHBUTTON centred(window, 102, gui::POINT{140, 135}, gui::DIMENSION{80, 20}, {}, {}, 5);
    centred.SETSTRETCH(false, false, false);
    centred.setImage(rows());
    // Fitted into an ellipse, on the shaped button's own fill.
    GFORMPUSHBUTTON ellipse(window, 103, gui::POINT{240, 110}, gui::DIMENSION{120, 60}, {}, {}, 1);
    ellipse.SETSTRETCH(true, true, true);
    ellipse.setImage(target());
    // An icon, always inside the frame.
    GFORMPUSHBUTTON icon(window, 104, gui::POINT{380, 120}, gui::DIMENSION{60, 50});
    icon.setImage(std::make_shared<gui::ICON>(gui::ICONQUESTIONMARK));
    // A capsule with its picture fitted between the round ends, and a caption.
    GTRANSPUSHBUTTON capsule(
        window, 105, gui::POINT{20, 30}, gui::DIMENSION{180, 50}, "Caption over it", {}, 6);
    capsule.SETSHADOW(true);
    capsule.setImage(target());
    // The picture under the frame of a shaped button, centred and cut.
    GFORMPUSHBUTTON start(window, 106, gui::POINT{230, 30}, gui::DIMENSION{210, 50}, "Start");
    start.SETSTRETCH(false, false, false);
    start.setImage(rows());

    window.SHOW();
    win::SetFocus(window.HANDLE());
    if (!testsupport::settlePainting(window.HANDLE()))
        return fail("the window did not finish painting");
    const QImage client = win::detail::captureClient(window.HANDLE());
    if (const int shown = countOf(client, kMagenta))
        return fail("the transparent colour shows in " + std::to_string(shown) + " pixels");
    if (countOf(client, kRing) < 400)
        return fail("the rings of the stretched pictures are missing");
    const QImage shot = win::detail::captureWindow(window.HANDLE());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(file)))
        return fail(std::string("the picture could not be written to ") + file);
    std::printf("written %s\n", file);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return fail("usage: kit_button_pictures_under_xvfb FILE");
    return picture(argv[1]);
}
