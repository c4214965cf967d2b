#include "graphics/windows/gtranspushbutton.h"

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "gui/windows/form_window.h"
#include "win/gdi.h"
#include "win/system/system_colors.h"
#include "win/window/window_geometry.h"

#include <span>

namespace graphics {

namespace {

using Steps = std::span<const OutlineStep>;

// The frame by state: a light outer outline and a dark one inside it at
// rest, the other way round (sunken) when pressed or focused; a flat button
// has the outer one only.
constexpr OutlineStep kLight{win::COLOR_BTNHIGHLIGHT, false, false, 0, 0, 1};
constexpr OutlineStep kDarkOutline{win::COLOR_3DDKSHADOW, false, false, 0, 0, 1};
constexpr OutlineStep kLightInside{win::COLOR_BTNHIGHLIGHT, false, false, 1, 0, 1};
constexpr OutlineStep kDarkInside{win::COLOR_3DDKSHADOW, false, false, 1, 0, 1};

constexpr OutlineStep kSunkenFlat[] = {kDarkOutline};
constexpr OutlineStep kSunken[] = {kDarkOutline, kLightInside};
constexpr OutlineStep kRaisedFlat[] = {kLight};
constexpr OutlineStep kRaised[] = {kLight, kDarkInside};

} // namespace

GTRANSPUSHBUTTON::GTRANSPUSHBUTTON(gui::WINDOW& owner, const gui::ControlId& id,
    std::optional<gui::POINT> origin, std::optional<gui::DIMENSION> size, std::string_view text,
    std::string_view symName, const rt::Usual& form)
    : KitShapedButton(owner, id, origin, size)
{
    applyStyles();
    const auto* device = dynamic_cast<const KitDevice*>(&owner);
    _LKITOWNER = device && device->deviceType() == kScreenDevice;
    _PCAPTIONFONT = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    if (!_PCAPTIONFONT)
        _PCAPTIONFONT = static_cast<win::HFONT>(win::GetStockObject(win::SYSTEM_FONT));
    setTextColor(raisedRed(win::GetSysColor(win::COLOR_BTNTEXT)));
    finishConstruction(text, symName, form);
}

GTRANSPUSHBUTTON::~GTRANSPUSHBUTTON()
{
    DESTROY();
}

void GTRANSPUSHBUTTON::DESTROY()
{
    // The system leaves a stock font alone.
    if (_PCAPTIONFONT) {
        win::DeleteObject(_PCAPTIONFONT);
        _PCAPTIONFONT = nullptr;
    }
    KitShapedButton::DESTROY();
}

win::HRGN GTRANSPUSHBUTTON::outerRegion() const
{
    // One pixel larger all round than the window region, so that the frame
    // reaches the window's edge.
    const auto [w, h] = SIZE();
    switch (_NFORM) {
    case kRoundedForm:
        return win::CreateRoundRectRgn(-1, -1, w + 2, h + 2, _NCORNER + 1, _NCORNER + 1);
    case kEllipseForm:
        return win::CreateEllipticRgn(-1, -1, w + 2, h + 2);
    default:
        return win::CreateRectRgn(0, 0, w, h);
    }
}

void GTRANSPUSHBUTTON::SETSTRETCH(
    const rt::Usual& stretch, const rt::Usual& fitForm, const rt::Usual& imageInside)
{
    const auto notFalse = [](const rt::Usual& value) { return !value.isLogic() || value.logic(); };
    _LSTRETCH = notFalse(stretch);
    _LFITFORM = notFalse(fitForm);
    _LIMAGEINSIDE = imageInside.isLogic() && imageInside.logic();
}

void GTRANSPUSHBUTTON::PAINTPART(win::HDC hdc, int sysColor, bool dotted, int inset)
{
    drawOutline(hdc, {sysColor, false, dotted, inset, 0, 1}, nullptr);
}

void GTRANSPUSHBUTTON::paintFrame(win::HDC hdc, bool flat)
{
    Steps steps;
    if (_LPRESSED || _LFOCUSED)
        steps = flat ? Steps(kSunkenFlat) : Steps(kSunken);
    else
        steps = flat ? Steps(kRaisedFlat) : Steps(kRaised);
    for (const OutlineStep& step : steps)
        PAINTPART(hdc, step.sysColor, step.dotted, step.inset);
}

void GTRANSPUSHBUTTON::repaint()
{
    if (_LKITOWNER)
        REPAINT();
    else
        PAINTCLEAR();
}

void GTRANSPUSHBUTTON::PAINTCLEAR()
{
    const gui::WINDOW* owner = OWNER();
    const win::HWND hwnd = HANDLE();
    if (!owner || !hwnd)
        return;
    // A data window's controls lie on its form surface.
    win::HWND target = owner->HANDLE();
    if (const auto* data = dynamic_cast<const gui::DATAWINDOW*>(owner); data && data->FORMWINDOW())
        target = data->FORMWINDOW()->HANDLE();

    win::RECT client;
    win::GetClientRect(hwnd, &client);
    win::POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    win::MapWindowPoints(hwnd, target, corners, 2);
    const win::RECT rc{corners[0].x, corners[0].y, corners[1].x, corners[1].y};

    win::HRGN region = nullptr;
    if (_NFORM == kRoundedForm)
        region = win::CreateRoundRectRgn(
            rc.left - 2, rc.top - 2, rc.right + 1, rc.bottom + 1, _NCORNER + 1, _NCORNER + 1);
    else if (_NFORM == kEllipseForm)
        region = win::CreateEllipticRgn(rc.left - 2, rc.top - 2, rc.right + 1, rc.bottom + 1);
    if (region)
        win::InvalidateRgn(target, region, win::TRUE);
    else
        win::InvalidateRect(target, &rc, win::TRUE);
    win::DeleteObject(region);
}

void GTRANSPUSHBUTTON::PAINTREFRESH()
{
    const auto* device = dynamic_cast<const KitDevice*>(OWNER());
    const win::HWND hwnd = HANDLE();
    if (!device || !hwnd)
        return;
    const win::HDC hdc = win::GetDC(hwnd);
    const GRAPHICS* graphics = device->drawingContext();
    const win::HDC source = graphics ? graphics->surfaces._PREFRESHMEMDC : nullptr;
    const win::HRGN outer = outerRegion();
    win::SelectClipRgn(hdc, outer);

    // The refresh context counts y upwards from the bottom of the drawing
    // area, the button's DC downwards from its top row: row i of the button
    // lies over the refresh context's logical row oy + h - 1 - i. A one-row
    // source rectangle in that y-up mapping reaches from its y to the row
    // above it, so the row asked for is named by the y one below it.
    const gui::POINT origin = ORIGIN();
    const auto [w, h] = SIZE();
    if (source) {
        for (int i = 0; i < h; ++i)
            win::BitBlt(hdc, 0, i, w, 1, source, origin.x, origin.y + h - 2 - i, win::SRCCOPY);
    }
    win::ReleaseDC(hwnd, hdc);
    win::DeleteObject(outer);
}

void GTRANSPUSHBUTTON::beforeLibraryPaint()
{
    if (_LKITOWNER)
        PAINTREFRESH();
}

void GTRANSPUSHBUTTON::fontChanged()
{
    // Without a font object the current caption font stays.
    const std::shared_ptr<gui::FONT>& font = FONT();
    if (!font)
        return;
    win::DeleteObject(_PCAPTIONFONT);
    win::LOGFONTA logFont = font->GETLOGFONTSTRUCT();
    logFont.lfQuality = win::NONANTIALIASED_QUALITY;
    _PCAPTIONFONT = win::CreateFontIndirectA(&logFont);
}

} // namespace graphics
