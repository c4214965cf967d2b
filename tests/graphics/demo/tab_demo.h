// The tab window's test pictures: pages whose every pixel tells where in the
// page it lies, so that a pixel of the window's picture (or of the screen)
// tells which page pixel it shows, and a tab window with three pages (a
// coded kit child page, a coded transparent data page, a plain data page).
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/gtabwindow.h"
#include "graphics/windows/gtopappwindow.h"
#include "gui/windows/form_window.h"
#include "win/window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kitdemo {

// The colour of page pixel (x, y), y counting up from the bottom row: red
// the low byte of x, green the low byte of y, blue 0x80 with the high bits.
inline win::COLORREF codeOf(int x, int y)
{
    const auto blue = static_cast<uint32_t>(0x80 | ((x >> 8) & 0x7) << 4 | ((y >> 8) & 0xF));
    return static_cast<win::COLORREF>((x & 0xFF) | (y & 0xFF) << 8 | blue << 16);
}
inline int codedX(win::COLORREF colour)
{
    return static_cast<int>((colour & 0xFF) | ((colour >> 20) & 0x7) << 8);
}
inline int codedY(win::COLORREF colour)
{
    return static_cast<int>(((colour >> 8) & 0xFF) | ((colour >> 16) & 0xF) << 8);
}

// Every pixel of the canvas in its code, in one group of points.
inline void paintCoded(graphics::GRAPHICS& g, gui::DIMENSION canvas)
{
    g.SETWORLDSYSTEM(1.0, 1.0).SETWORLDORIGIN(0.0, 0.0);
    graphics::ColouredPointArray points;
    points.reserve(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height));
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            points.emplace_back(x, y, gui::COLOR(codeOf(x, y)));
    g.PAINTPOINTGROUP(points);
}

// A kit window of the family `Kit` painting its coded picture; `painted`
// hears of each full picture.
template<typename Kit> class CodedPage : public Kit {
public:
    template<typename... Args>
    explicit CodedPage(Args&&... args)
        : Kit(std::forward<Args>(args)...)
    { }
    void PAINT() override
    {
        if (this->_OGRAPHICS)
            paintCoded(*this->_OGRAPHICS, this->canvasSize());
        if (painted)
            painted();
    }
    std::function<void()> painted;
};

inline const gui::DialogTemplate& pageTemplate()
{
    static const gui::DialogTemplate form{"dlgPage_qd", "", 0, 100, 60, "MS Shell Dlg", 8, {}};
    return form;
}

// The tab window of the demo: its pages in the order of their tabs.
class TabDemo : public graphics::GTABWINDOW {
public:
    TabDemo()
        : GTABWINDOW(nullptr)
        , coded(&*_OTABCONTROL)
        , data(&*_OTABCONTROL, gui::RESOURCEID(pageTemplate()))
        , plain(&*_OTABCONTROL, gui::RESOURCEID(pageTemplate()))
    {
        setCaption("Kit tab window");
        _OTABCONTROL->APPENDTAB("CODED", "Kit page", coded);
        _OTABCONTROL->APPENDTAB("DATA", "Data page", data);
        _OTABCONTROL->APPENDTAB("PLAIN", "Plain data page", plain);
    }
    gui::TABCONTROL& tabs() { return *_OTABCONTROL; }

    CodedPage<graphics::GCHILDAPPWINDOW> coded;
    CodedPage<graphics::GDATAWINDOW> data;
    gui::DATAWINDOW plain;
};

} // namespace kitdemo
