#include "graphics/windows/gtransgroupbox.h"

#include "graphics/windows/kit_control_paint.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <string>

namespace graphics {

namespace {

// The caption starts 10 pixels in; the frame leaves 4 pixels on either side.
constexpr int kCaptionX = 10;
constexpr int kCaptionGap = 4;
// The band the owner erases when the caption changes.
constexpr int kCaptionBand = 30;

// One line of the etched frame in a system colour: the top line open
// between gapFrom and gapTo when there is a caption, then right, bottom and
// left edges round to the start. LineTo leaves each last pixel out.
void drawFrameLine(win::HDC hdc, int colourIndex, win::RECT frame, bool caption, int gapFrom, int gapTo)
{
    const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, win::GetSysColor(colourIndex));
    const win::HGDIOBJ previous = win::SelectObject(hdc, pen);
    win::MoveToEx(hdc, frame.left, frame.top, nullptr);
    if (caption) {
        win::LineTo(hdc, gapFrom, frame.top);
        win::MoveToEx(hdc, gapTo, frame.top, nullptr);
    }
    win::LineTo(hdc, frame.right, frame.top);
    win::LineTo(hdc, frame.right, frame.bottom);
    win::LineTo(hdc, frame.left, frame.bottom);
    win::LineTo(hdc, frame.left, frame.top);
    win::SelectObject(hdc, previous);
    win::DeleteObject(pen);
}

} // namespace

GTRANSGROUPBOX::GTRANSGROUPBOX(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin,
    std::optional<gui::DIMENSION> size, std::string_view)
    : GROUPBOX(owner, id, origin, size)
{
    const gui::DIMENSION covered = SIZE();
    _NFRAMEWIDTH = covered.width;
    _NFRAMEHEIGHT = covered.height;
    const gui::POINT lowerLeft = ORIGIN();
    setSize({1, 1});
    // Y counts upwards, so the covered rectangle's top-left pixel lies
    // height - 1 above its lower-left corner.
    setOrigin({lowerLeft.x, lowerLeft.y + _NFRAMEHEIGHT - 1});
    SETSTYLE(win::BS_OWNERDRAW, true);
    SETSTYLE(win::WS_CHILD, true);
    _PCAPTIONFONT = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    if (!_PCAPTIONFONT)
        _PCAPTIONFONT = static_cast<win::HFONT>(win::GetStockObject(win::SYSTEM_FONT));
}

GTRANSGROUPBOX::~GTRANSGROUPBOX()
{
    GTRANSGROUPBOX::DESTROY();
}

void GTRANSGROUPBOX::EXPOSE(gui::EXPOSEEVENT* event)
{
    PAINTNEW();
    GROUPBOX::EXPOSE(event);
}

void GTRANSGROUPBOX::PAINTCLEAR()
{
    if (!OWNER())
        return;
    // The window the control really lies on: a data window's form surface,
    // else the owner itself.
    const win::HWND target = OWNER()->controlParentHandle();
    win::POINT corners[2]{{0, 0}, {_NFRAMEWIDTH, kCaptionBand}};
    win::MapWindowPoints(HANDLE(), target, corners, 2);
    const win::RECT band{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    win::InvalidateRect(target, &band, win::TRUE);
}

void GTRANSGROUPBOX::DESTROY()
{
    // Stock fonts survive DeleteObject.
    if (_PCAPTIONFONT) {
        win::DeleteObject(_PCAPTIONFONT);
        _PCAPTIONFONT = nullptr;
    }
    GROUPBOX::DESTROY();
}

void GTRANSGROUPBOX::takeFont(win::HFONT given)
{
    if (_PCAPTIONFONT)
        win::DeleteObject(_PCAPTIONFONT);
    win::LOGFONTA description;
    if (FONT()) {
        description = FONT()->GETLOGFONTSTRUCT();
    } else if (!given || !win::GetObjectA(given, sizeof description, &description)) {
        // WM_SETFONT without a font object: the font of the message, or the
        // stock font when there is none.
        _PCAPTIONFONT = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
        return;
    }
    // Smoothed edges would blend with a background the control cannot know.
    description.lfQuality = win::NONANTIALIASED_QUALITY;
    _PCAPTIONFONT = win::CreateFontIndirectA(&description);
}

win::LRESULT GTRANSGROUPBOX::DISPATCH(gui::EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_SETTEXT:
        PAINTCLEAR();
        REPAINT();
        break;
    case win::WM_SETFONT:
        takeFont(reinterpret_cast<win::HFONT>(event.WPARAM()));
        break;
    case win::WM_SIZE:
        REPAINT();
        break;
    default:
        if (const std::optional<win::LRESULT> answer = dispatchOverOwner(*this, event))
            return *answer;
        break;
    }
    return GROUPBOX::DISPATCH(event);
}

void GTRANSGROUPBOX::PAINTNEW()
{
    // The class's DC (CS_PARENTDC) starts at the covered rectangle's top-left
    // pixel and reaches the whole owner.
    const ControlDC dc(HANDLE());
    if (!dc)
        return;
    const win::HDC hdc = dc.get();
    const FaceModes modes(hdc);
    const win::HGDIOBJ previousFont = win::SelectObject(hdc, _PCAPTIONFONT);

    const std::string caption = CAPTION();
    win::SIZE extent{0, 0};
    win::GetTextExtentPoint32A(hdc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int middle = extent.cy / 2;
    const bool hasCaption = !caption.empty();
    const int gapFrom = kCaptionX - kCaptionGap;
    const int gapTo = kCaptionX + extent.cx + kCaptionGap;

    // The light line one pixel below and right of the dark one: the etched look.
    drawFrameLine(hdc, win::COLOR_BTNHIGHLIGHT, {1, middle + 1, _NFRAMEWIDTH, _NFRAMEHEIGHT + 1}, hasCaption,
        gapFrom, gapTo);
    drawFrameLine(
        hdc, win::COLOR_BTNSHADOW, {0, middle, _NFRAMEWIDTH - 1, _NFRAMEHEIGHT}, hasCaption, gapFrom, gapTo);

    const win::COLORREF text
        = TEXTCOLOR() ? TEXTCOLOR()->ColorRef() : win::GetSysColor(win::COLOR_WINDOWTEXT);
    const win::COLORREF previousText = win::SetTextColor(hdc, text);
    const win::UINT previousAlign = win::SetTextAlign(hdc, win::TA_LEFT | win::TA_TOP);
    win::TextOutA(hdc, kCaptionX, 0, caption.c_str(), static_cast<int>(caption.size()));

    win::SetTextColor(hdc, previousText);
    win::SelectObject(hdc, previousFont);
    win::SetTextAlign(hdc, previousAlign);
}

} // namespace graphics
