/*
 * Paints a shaped push button's own face: paintBackground fills the shape with the button's brush,
 * and paintFrame draws the state's bevel as a series of outlines. Every outline goes through
 * PAINTPART to drawOutline, which also gets the current brush's handle. The button owns the brush:
 * replaceBrush destroys the old one before taking the new one, then repaints. DESTROY releases the
 * brush before the base window.
 */
#include "graphics/windows/gformpushbutton.h"

#include "win/gdi.h"
#include "win/system/system_colors.h"

#include <span>

namespace graphics {

namespace {

using Steps = std::span<const OutlineStep>;

constexpr int kHighlight = win::COLOR_BTNHIGHLIGHT;
constexpr int kShadow = win::COLOR_BTNSHADOW;
constexpr int kDark = win::COLOR_3DDKSHADOW;

// The bevel by state. The wide pens reach beyond the window region, which
// cuts them: at rest a light edge along the top and left and a shadow along
// the right and bottom remain; pressed, a dark ring.
constexpr OutlineStep kPressedFlat[] = {{kDark, false, false, 0, 0, 3}};
constexpr OutlineStep kPressed[] = {{kDark, false, false, 0, 0, 2}};
constexpr OutlineStep kFocusedFlat[] = {{kDark, false, false, 0, 0, 3}};
constexpr OutlineStep kFocused[] = {
    {kHighlight, false, false, 0, 0, 5}, {kShadow, false, false, -1, 1, 5}, {kDark, false, false, 0, 0, 2}};
constexpr OutlineStep kRestingFlat[] = {{kDark, false, false, 0, 0, 3}, {kHighlight, false, false, 2, 0, 1}};
constexpr OutlineStep kResting[] = {{kHighlight, false, false, -2, 0, 6}, {kShadow, false, false, -4, 2, 6}};

// The shape filled with the button's brush, outlined in COLOR_SCROLLBAR one
// pixel up and to the left.
constexpr OutlineStep kFill{win::COLOR_SCROLLBAR, true, false, 0, 1, 1};

} // namespace

GFORMPUSHBUTTON::GFORMPUSHBUTTON(gui::WINDOW& owner, const gui::ControlId& id,
    std::optional<gui::POINT> origin, std::optional<gui::DIMENSION> size, std::string_view text,
    std::string_view symName, const rt::Usual& form)
    : KitShapedButton(owner, id, origin, size)
{
    m_focusBeforeRepaint = true;
    applyStyles();
    setTextColor(raisedRed(win::GetSysColor(win::COLOR_BTNTEXT)));
    _OBACKBRUSH = std::make_shared<gui::BRUSH>(raisedRed(win::GetSysColor(win::COLOR_BTNFACE)));
    finishConstruction(text, symName, form);
}

GFORMPUSHBUTTON::~GFORMPUSHBUTTON()
{
    DESTROY();
}

void GFORMPUSHBUTTON::DESTROY()
{
    if (_OBACKBRUSH) {
        _OBACKBRUSH->DESTROY();
        _OBACKBRUSH.reset();
    }
    KitShapedButton::DESTROY();
}

void GFORMPUSHBUTTON::SETSTRETCH(
    const rt::Usual& stretch, const rt::Usual& fitForm, const rt::Usual& imageInside)
{
    // A value that is not a logic, such as the number 1 or a missing argument, counts as off.
    const auto isTrue = [](const rt::Usual& value) { return value.isLogic() && value.logic(); };
    _LSTRETCH = isTrue(stretch);
    _LFITFORM = isTrue(fitForm);
    _LIMAGEINSIDE = isTrue(imageInside);
}

void GFORMPUSHBUTTON::PAINTPART(
    win::HDC hdc, int sysColor, bool fill, bool dotted, int inset, int shift, int penWidth)
{
    // Without a brush, drawOutline gets a null handle, so a filled step has nothing of the
    // button's own to fill with.
    drawOutline(
        hdc, {sysColor, fill, dotted, inset, shift, penWidth}, _OBACKBRUSH ? _OBACKBRUSH->HANDLE() : nullptr);
}

void GFORMPUSHBUTTON::paintBackground(win::HDC hdc)
{
    // The single filled step, with a one-pixel pen shifted by one, paints the face under the bevel
    // drawn by paintFrame.
    PAINTPART(hdc, kFill.sysColor, kFill.fill, kFill.dotted, kFill.inset, kFill.shift, kFill.penWidth);
}

void GFORMPUSHBUTTON::paintFrame(win::HDC hdc, bool flat)
{
    Steps steps;
    // Pressed takes precedence over focused, and focused over resting; flat picks the variant
    // whose first outline is a three-pixel dark ring.
    if (_LPRESSED)
        steps = flat ? Steps(kPressedFlat) : Steps(kPressed);
    else if (_LFOCUSED)
        steps = flat ? Steps(kFocusedFlat) : Steps(kFocused);
    else
        steps = flat ? Steps(kRestingFlat) : Steps(kResting);
    // The steps run in their array order, so a later outline paints over an earlier one where they
    // overlap.
    for (const OutlineStep& step : steps)
        PAINTPART(hdc, step.sysColor, step.fill, step.dotted, step.inset, step.shift, step.penWidth);
}

win::HFONT GFORMPUSHBUTTON::captionFont() const
{
    const std::shared_ptr<gui::FONT>& font = FONT();
    return font ? font->HANDLE() : nullptr;
}

void GFORMPUSHBUTTON::replaceBrush(std::shared_ptr<gui::BRUSH> brush)
{
    // A brush assigned a second time is not destroyed, since it is the one being kept.
    if (_OBACKBRUSH && _OBACKBRUSH != brush)
        _OBACKBRUSH->DESTROY();
    _OBACKBRUSH = std::move(brush);
    REPAINT();
}

void GFORMPUSHBUTTON::SETBACKCOLOR(std::optional<gui::COLOR> colour)
{
    // Without a colour the button face returns, its red part as it is.
    const gui::COLOR fill = colour ? *colour : gui::COLOR(win::GetSysColor(win::COLOR_BTNFACE));
    replaceBrush(std::make_shared<gui::BRUSH>(fill));
}

void GFORMPUSHBUTTON::setBackground(std::shared_ptr<gui::BRUSH> brush)
{
    // A null brush leaves the old one in place and does not repaint.
    if (brush)
        replaceBrush(std::move(brush));
}

} // namespace graphics
