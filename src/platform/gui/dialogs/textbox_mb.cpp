/*
 * Builds the whole message box in its constructor. It first makes the image control, then gathers
 * the button captions and widens the wrap width to the button row, then wraps the text in the text
 * font and sizes the window so its client area fits. Last it places the text, buttons and image
 * and makes the band behind the buttons. Positions are y-up from the client's lower edge, so the
 * buttons sit at y 10 inside the 45-pixel band and the text starts 10 pixels above it at y 55.
 * EXPOSE redraws the band, DISPATCH paints the background in the window colour, and DESTROY tears
 * down controls, the owned image and then the dialog.
 */
#include "gui/dialogs/textbox_mb.h"

#include "gui/dialogs/standard_captions.h"
#include "gui/dialogs/textbox_layout.h"
#include "gui/drawing/brush.h"
#include "gui/drawing/pen.h"
#include "gui/windows/app.h"
#include "gui/windows/window_guard.h"
#include "win/core/message_numbers.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/resources/icons.h"
#include "win/system/system_colors.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// Used whenever the requested button width is below kNarrowestButton.
constexpr int kDefaultButtonWidth = 100;
constexpr int kNarrowestButton = 50;
// The window icon when the box shows no icon of its own.
constexpr int kWindowIcon = 4;

// The library's empty dialog, whose controls the box makes in code.
const DialogTemplate& emptyDialog()
{
    // A function-local static, made once on first use and shared by every box; its size does not
    // matter because the constructor resizes the window with setSize.
    static const DialogTemplate form{"IDD_DEFDLG2", "", 0, 200, 100, "MS Shell Dlg", 8, {}};
    return form;
}

// An icon's size from its colour bitmap.
DIMENSION iconSize(win::HICON icon)
{
    win::ICONINFO info;
    // A null icon or a failed GetIconInfo gives 0 x 0, and no bitmaps exist to delete then.
    if (!icon || !win::GetIconInfo(icon, &info))
        return {};
    win::BITMAP bitmap{};
    DIMENSION size;
    // If GetObjectA fails the size stays 0 x 0.
    if (win::GetObjectA(info.hbmColor, sizeof bitmap, &bitmap))
        size = {bitmap.bmWidth, bitmap.bmHeight};
    // GetIconInfo makes both bitmaps for the caller, so they are deleted whether or not the size
    // could be read.
    win::DeleteObject(info.hbmColor);
    win::DeleteObject(info.hbmMask);
    return size;
}

// The caption of each button argument that makes a button, none for the
// others; button 1 is "Close" when no argument makes one.
std::array<std::optional<std::string>, 8> buttonCaptions(const std::array<TextBoxButton, 8>& buttons)
{
    std::array<std::optional<std::string>, 8> captions;
    for (std::size_t at = 0; at < buttons.size(); ++at) {
        // A string is taken as the caption, an int goes through GETMSGSTRING, and an empty slot
        // gives no button.
        if (const auto* caption = std::get_if<std::string>(&buttons[at]))
            captions[at] = *caption;
        else if (const auto* id = std::get_if<int>(&buttons[at]))
            captions[at] = GETMSGSTRING(*id);
    }
    // Only when all eight slots are empty is button 1 made "Close", so at least one button always
    // exists.
    if (std::ranges::none_of(captions, [](const auto& caption) { return caption.has_value(); }))
        captions[0] = "Close";
    return captions;
}

// The text area widened so that the image beside it and the button row fit.
int widenedToRow(int width, int rowWidth, int imageWidth)
{
    // With an image, the text area grows just enough that area, 10-pixel gap and image span the
    // row: width 200, image 32, row 320 gives 320 - 32 - 10 = 278; width 300 stays 300.
    if (imageWidth > 0)
        return width + imageWidth + 10 < rowWidth ? rowWidth - imageWidth - 10 : width;
    // Without an image: width 400 and a row of 320 keep 400.
    return std::max(width, rowWidth);
}

} // namespace

TEXTBOXMB::TEXTBOXMB(WINDOW* owner, TextBoxArguments arguments)
    : DIALOGWINDOW(owner, RESOURCEID(emptyDialog()), true)
    , m_background(std::make_shared<BRUSH>(COLOR(win::GetSysColor(win::COLOR_WINDOW))))
    , m_textFont(std::make_shared<gui::FONT>(FONTANY, 10, "Microsoft Sans Serif"))
    , m_buttonFont(std::make_shared<gui::FONT>(FONTANY, 8, "Microsoft Sans Serif"))
{
    // A width of 30 becomes 100; 60 stays 60.
    const int buttonWidth
        = arguments.buttonWidth >= kNarrowestButton ? arguments.buttonWidth : kDefaultButtonWidth;
    setCaption(arguments.caption.value_or(std::string()));
    const std::string text = arguments.text.value_or("Click!");

    // Must run before setIcon, because it sets m_icon, and resets it when the icon number has no
    // icon.
    const DIMENSION image = makeImage(std::move(arguments.image));
    setIcon(m_icon ? m_icon : std::make_shared<gui::ICON>(kWindowIcon));

    const auto captions = buttonCaptions(arguments.buttons);
    const int count
        = static_cast<int>(std::ranges::count_if(captions, [](const auto& c) { return c.has_value(); }));
    // Each button plus a 10-pixel gap, less the trailing gap: two buttons of 100 give 210.
    const int rowWidth = count * (buttonWidth + 10) - 10;
    // True only when makeImage made a control, not merely when an image argument was given.
    const bool withImage = m_fixedIcon || m_fixedBitmap;
    const int imageWidth = withImage ? image.width : 0;
    m_wrapWidth = widenedToRow(arguments.width, rowWidth, imageWidth);

    // Measured in the text's own font.
    setFont(m_textFont);
    // Each wrapped line is measured with SIZETEXT, so wrapping and the later sizes use the same
    // font.
    const std::vector<std::string> lines = wrapTextBoxLines(textBoxParagraphs(text), arguments.indent,
        m_wrapWidth, [this](std::string_view line) { return static_cast<int>(SIZETEXT(line).width); });
    // Every line is taken as tall as the first, so the text height is line count times that
    // height.
    const int lineHeight = SIZETEXT(lines.front()).height;
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int textWidth = 0;
    std::string textValue;
    // textWidth ends as the widest wrapped line; textValue joins the lines with a newline after
    // each.
    for (const std::string& line : lines) {
        textWidth = std::max(textWidth, static_cast<int>(SIZETEXT(line).width));
        textValue += line + "\n";
    }
    // A text narrower than the button row makes the area as wide as the
    // row; a wider one keeps the whole wrap width.
    const int rowArea = withImage ? rowWidth - imageWidth - 10 : rowWidth;
    // No image, row 320: a widest line of 150 gives an area of 320, one of 350 gives the wrap
    // width, 400 by default.
    const int areaWidth = textWidth < rowArea ? rowArea : m_wrapWidth;

    // A 10-pixel margin on each side, plus the image and its 10-pixel gap; the height adds 55
    // below the text and 10 above it.
    const int clientWidth = areaWidth + 20 + (withImage ? imageWidth + 10 : 0);
    const int clientHeight = textHeight + 65;
    // setSize takes the outer window size, so the frame's extra width and height are added to the
    // wanted client size.
    const BOUNDINGBOX outer = WINDOWAREA();
    const BOUNDINGBOX canvas = CANVASAREA();
    setSize({clientWidth + outer.size.width - canvas.size.width,
        clientHeight + outer.size.height - canvas.size.height});

    m_fixedText = std::make_unique<FIXEDTEXT>(*this, kTextId, POINT{0, 0}, DIMENSION{0, 0});
    m_fixedText->setFont(m_textFont);
    m_fixedText->setBackground(m_background);
    m_fixedText->SETDRAWSTYLE(DRAWSTYLE_PLAINTEXT, true);
    // The control is only as wide as the widest line, starting right of the image when there is
    // one.
    m_fixedText->setOrigin({withImage ? 10 + imageWidth + 10 : 10, 55});
    m_fixedText->setSize({textWidth, textHeight});
    m_fixedText->setCaption(textValue);
    m_fixedText->SHOW();

    // Needs the final client width, because the buttons are placed from the right edge.
    makeButtons(captions, buttonWidth, clientWidth);

    // Centred on the text block: a taller image reaches beyond it at both ends.
    if (withImage) {
        CONTROL& imageControl = m_fixedIcon ? static_cast<CONTROL&>(*m_fixedIcon) : *m_fixedBitmap;
        // Text 48 high and an image 32 high give y = 55 + 24 - 16 = 63.
        imageControl.setOrigin({10, 55 + textHeight / 2 - image.height / 2});
        imageControl.SHOW();
    }

    const COLOR band(win::GetSysColor(win::COLOR_MENU));
    // Read after setSize, so the band spans the new canvas width, kBandHeight tall from the bottom
    // edge.
    m_buttonBar
        = std::make_unique<RECTANGLEOBJECT>(POINT{0, 0}, DIMENSION{CANVASAREA().size.width, kBandHeight},
            std::make_shared<PEN>(band), std::make_shared<BRUSH>(band));
}

TEXTBOXMB::~TEXTBOXMB()
{
    // Runs the box's own teardown while its members still exist.
    TEXTBOXMB::DESTROY();
}

DIMENSION TEXTBOXMB::makeImage(TextBoxImage image)
{
    // Only one alternative can be set: a positive number, or a non-null icon or bitmap that the
    // box takes over; anything else leaves no image.
    if (const int* number = std::get_if<int>(&image); number && *number > 0)
        m_icon = std::make_shared<gui::ICON>(*number);
    else if (auto* icon = std::get_if<std::unique_ptr<gui::ICON>>(&image); icon && *icon)
        m_icon = std::move(*icon);
    else if (auto* bitmap = std::get_if<std::unique_ptr<gui::BITMAP>>(&image); bitmap && *bitmap)
        m_bitmap = std::move(*bitmap);

    // The icon control is sized from the icon's colour bitmap, and the control's own size is
    // returned.
    if (m_icon && m_icon->handle()) {
        const DIMENSION size = iconSize(m_icon->handle());
        m_fixedIcon = std::make_unique<FIXEDICON>(*this, kImageId, POINT{0, 0}, size);
        m_fixedIcon->setIcon(m_icon->handle());
        m_fixedIcon->setBackground(m_background);
        return m_fixedIcon->SIZE();
    }
    // An icon number without an icon shows nothing.
    if (m_icon && !m_icon->handle())
        m_icon.reset();
    if (m_bitmap) {
        m_fixedBitmap = std::make_unique<FIXEDBITMAP>(*this, kImageId, POINT{0, 0}, DIMENSION{0, 0});
        m_fixedBitmap->SETBITMAP(m_bitmap);
        m_fixedBitmap->setBackground(m_background);
        // Returns the control's size as it stands after SETBITMAP.
        return m_fixedBitmap->SIZE();
    }
    return {};
}

void TEXTBOXMB::makeButtons(
    const std::array<std::optional<std::string>, 8>& captions, int width, int clientWidth)
{
    // Goes from button 8 down to 1, stepping left by width + 10 each time, so button 1 ends
    // leftmost: client width 340 and width 100 put the first button at 230 and the next at 120.
    int x = clientWidth;
    for (int number = 8; number >= 1; --number) {
        const auto& caption = captions[static_cast<std::size_t>(number - 1)];
        if (!caption)
            continue;
        x -= width + 10;
        auto button = std::make_unique<PUSHBUTTON>(
            *this, buttonId(number), POINT{x, 10}, DIMENSION{width, kButtonHeight});
        const std::string name = "BUT" + std::to_string(number);
        // Ending the dialog with the button's number makes it the result; the label carries the
        // same name.
        registerMethod(name, [this, number] { ENDDIALOG(number); });
        button->setHyperLabel({name, *caption, {}, {}});
        button->setFont(m_buttonFont);
        button->SHOW();
        m_buttons.push_back(std::move(button));
    }
}

// A linear search by control id; null when that button was never made.
PUSHBUTTON* TEXTBOXMB::button(int number) const
{
    for (const auto& each : m_buttons) {
        if (each->controlId() == buttonId(number))
            return each.get();
    }
    return nullptr;
}

void TEXTBOXMB::SHOW(int)
{
    // The guard reports whether the box still exists after the modal run; pending events are
    // processed only then.
    const WindowGuard<TEXTBOXMB> self(*this);
    DIALOGWINDOW::SHOW(SHOWCENTERED);
    if (self)
        APP::ProcessPendingEvents();
}

void TEXTBOXMB::EXPOSE(EXPOSEEVENT* event)
{
    DIALOGWINDOW::EXPOSE(event);
    // Drawn after the base painting, so the band appears over the background on each repaint.
    if (m_buttonBar)
        DRAW(*m_buttonBar);
}

win::LRESULT TEXTBOXMB::DISPATCH(EVENT& event)
{
    // The box's background is the window colour, not the dialogs' face.
    if (event.HWND() == HANDLE() && event.MESSAGE() == win::WM_ERASEBKGND && m_background) {
        win::RECT client;
        win::GetClientRect(HANDLE(), &client);
        // For WM_ERASEBKGND the WPARAM is the DC; returning 1 tells Windows the background is
        // erased.
        win::FillRect(reinterpret_cast<win::HDC>(event.WPARAM()), &client, m_background->HANDLE());
        return 1;
    }
    return DIALOGWINDOW::DISPATCH(event);
}

void TEXTBOXMB::DESTROY()
{
    // Each image control goes before the image it shows, and the icon is only released because it
    // is shared.
    if (m_fixedIcon)
        m_fixedIcon->DESTROY();
    m_icon.reset();
    if (m_fixedBitmap)
        m_fixedBitmap->DESTROY();
    // The box owns the bitmap it was given: it goes with the box.
    if (m_bitmap)
        m_bitmap->DESTROY();
    if (m_fixedText)
        m_fixedText->DESTROY();
    for (const auto& button : m_buttons)
        button->DESTROY();
    // The dialog itself goes last, after all of its child controls.
    DIALOGWINDOW::DESTROY();
}

} // namespace gui
