// The greeting picture the shell paints once, during the start-up pause: a
// spot gradient from the fourth default colour to black, the product name
// and four lines of text in the middle, white with black shadows, and the
// maker's name at the lower right. Every position follows from the canvas
// size, so the picture scales with the window.
#include "frame/globals.h"
#include "shell/winshell.h"

#include <string>

namespace frame {

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kMaker = "Harvik Vermlab Ing.-GbR";
constexpr int kBlack = 16;
constexpr int kWhite = 15;
// The shadows fall to the lower right.
constexpr uint32_t kShadowDirection = 7;
constexpr graphics::AlignCode kCentred = 10;
constexpr graphics::AlignCode kRightBottom = 6;
// The greeting's lines: texts 6 to 9, at these fractions of the height
// above the middle.
constexpr int kFirstLine = 6;
constexpr double kLineHeights[] = {0.15, 0.05, -0.05, -0.15};

} // namespace

void WINSHELL::PAINT()
{
    if (ISICONIC() || !ISVISIBLE() || g_greetingPainted)
        return;
    g_greetingPainted = true;
    graphics::GRAPHICS& graphics = *_OGRAPHICS;

    // The default colour, not the user's: the greeting looks the same for all.
    constexpr std::size_t kBackgroundDefault = 3;
    if (g_defaultColors.size() > kBackgroundDefault)
        graphics.SETBACKGROUNDCOLOR(g_defaultColors[kBackgroundDefault].colour);
    graphics.SETGRADIENTCOLOR(kBlack);
    graphics.PAINTSPOTCANVAS(10, 7);

    const int32_t width = graphics.GETDEVICEWIDTH();
    const int32_t height = graphics.GETDEVICEHEIGHT();
    graphics.SETWORLDORIGIN(width / 2, height / 2);
    graphics.SETSTRINGFONT(std::string(kFont), 30.0, 60.0, 2, 0, 0.0);
    graphics.SETSTRINGCOLOR(kWhite);
    graphics.SETSTRINGSHADOW(6, kBlack, kShadowDirection);
    graphics.PAINTSTRINGSHADOW(0, 0.3 * height, kProductName, kCentred);

    graphics.SETSTRINGFONT(std::string(kFont), 15.0, 30.0, 0, 0, 0.0);
    graphics.SETSTRINGSHADOW(4, kBlack, kShadowDirection);
    for (int line = 0; line < 4; ++line)
        graphics.PAINTSTRINGSHADOW(0, kLineHeights[line] * height, m_texts.text(kFirstLine + line), kCentred);

    graphics.SETWORLDORIGIN(0.95 * width, 0.1 * height);
    graphics.SETSTRINGCOLOR(kWhite);
    graphics.SETSTRINGSHADOW(3, kBlack, kShadowDirection);
    graphics.SETSTRINGFONT(std::string(kFont), 10.0, 20.0, 0, 0, 0.0);
    graphics.PAINTSTRINGSHADOW(0, 0, kMaker, kRightBottom);
}

} // namespace frame
