// The colour window as a top-level window on a real display (Xvfb), run from
// the application's message loop, for colour_window_under_xvfb.py, which
// clicks it and drags its frame with XTest. It tells on stdout, a line each:
//   ready W H X Y      painted: the drawing area's size and its top-left
//                      corner on the screen
//   paint full W H     a full repaint of a W x H area
//   paint box          a repaint of the box alone
//   sizing             the first WM_SIZING of a drag
//   exitsizemove       the drag ended
//   colour N           COLORCHANGED(N)
//   box RGB WANT       the box's pixel (from the window's own surface) after
//                      the change, and colour N's value, both hex RGB
// Closing the window ends the program with 0. With an argument, a PNG file,
// the program only saves the whole window's picture there once it is painted
// (the picture in the docs) and ends.
#include "demo_program.h"
#include "graphics/context/colour_table.h"
#include "graphics/windows/gcolorwindow.h"
#include "settle_painting.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/paint/window_capture.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <string>

namespace {

using kitdemo::say;

class LoggingColourWindow : public graphics::GCOLORWINDOW {
public:
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_SIZING && !m_sizing) {
            m_sizing = true;
            say("sizing");
        } else if (event.MESSAGE() == win::WM_EXITSIZEMOVE) {
            m_sizing = false;
            say("exitsizemove");
        }
        return GCOLORWINDOW::DISPATCH(event);
    }
    void PAINT() override
    {
        if (_LBOXONLY)
            say("paint box");
        else
            say("paint full " + std::to_string(_OGRAPHICS->GETDEVICEWIDTH()) + " "
                + std::to_string(_OGRAPHICS->GETDEVICEHEIGHT()));
        GCOLORWINDOW::PAINT();
    }
    uint32_t COLORCHANGED(uint32_t colour) override
    {
        say("colour " + std::to_string(colour));
        // The box's pixel inside its outline, rows counted from the top.
        const QImage picture = win::detail::captureClient(HANDLE());
        const QRgb pixel = picture.pixel(_NBOXX + 2, picture.height() - 1 - (_NBOXTOP - 2));
        char line[64];
        std::snprintf(line, sizeof line, "box %06X %06X", pixel & 0xFFFFFFu,
            unsigned(rgbHex(graphics::CHANGENUM2RGB(colour))));
        say(line);
        return colour;
    }
    void CLOSE(gui::EVENT& event) override
    {
        GCOLORWINDOW::CLOSE(event);
        win::PostQuitMessage(0);
    }

private:
    // The kit's RGB value (red in the low byte) as 0xRRGGBB.
    static uint32_t rgbHex(win::DWORD rgb)
    {
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }

    bool m_sizing = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    LoggingColourWindow window;
    window.SHOW(win::SW_SHOW);
    if (!testsupport::settlePainting(window.HANDLE())) {
        std::fprintf(stderr, "the window did not finish painting\n");
        return 1;
    }
    if (argc > 1) {
        if (win::detail::captureWindow(window.HANDLE()).save(QString::fromLocal8Bit(argv[1]), "PNG"))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    win::POINT corner{0, 0};
    win::ClientToScreen(window.HANDLE(), &corner);
    const gui::DIMENSION area = window.CANVASAREA().size;
    say("ready " + std::to_string(area.width) + " " + std::to_string(area.height) + " "
        + std::to_string(corner.x) + " " + std::to_string(corner.y));
    return kitdemo::runMessageLoop();
}
