// TEXTBOXMB: the class library's general message box. A modal dialog with an
// optional icon or bitmap at the left, the word-wrapped message and one to
// eight push buttons, right-aligned in a band along the bottom edge; it sizes
// itself to its text and buttons. RESULT is the number (1 to 8) of the button
// that ended it, 0 when Escape or the close box ended it.
#pragma once

#include "gui/controls/fixed_bitmap.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/draw_object.h"
#include "gui/drawing/icon.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gui {

// The image beside the text: none, a predefined icon's number (see icon.h;
// 0, a negative number and a number without an icon give none), or an icon
// or a bitmap, which the box owns from then on.
using TextBoxImage
    = std::variant<std::monostate, int, std::unique_ptr<gui::ICON>, std::unique_ptr<gui::BITMAP>>;
// A button: none at that place, its caption, or a standard button's id,
// whose caption GETMSGSTRING gives (an id without one gives an empty
// caption).
using TextBoxButton = std::variant<std::monostate, std::string, int>;

struct TextBoxArguments {
    // The title; none: empty.
    std::optional<std::string> caption;
    // The message; none: "Click!". CR LF, "<LF>" and "<lf>" break lines.
    std::optional<std::string> text;
    // Put before every line of a paragraph after its first.
    std::string indent;
    // The text area's width in pixels; it widens to the button row.
    int width = 400;
    // The width of each button; below 50 it is 100.
    int buttonWidth = 100;
    TextBoxImage image;
    // Buttons 1 to 8; when none is given, button 1 is "Close".
    std::array<TextBoxButton, 8> buttons;
};

class TEXTBOXMB : public DIALOGWINDOW {
public:
    // The layout, in client pixels.
    static constexpr int kMargin = 10;
    static constexpr int kButtonHeight = 25;
    static constexpr int kBandHeight = 45;
    // Control ids: the text, the image, and button k's 7316 - k.
    static constexpr int kTextId = 1230;
    static constexpr int kImageId = 2376;
    static constexpr int buttonId(int number) { return 7316 - number; }

    TEXTBOXMB(WINDOW* owner, TextBoxArguments arguments);
    ~TEXTBOXMB() override;

    // Runs the box modally (centred over its canvas) until a button ends it,
    // then lets the pending window events be processed. The show state is
    // ignored.
    void SHOW(int showState = SHOWCENTERED) override;
    void EXPOSE(EXPOSEEVENT* event) override;
    win::LRESULT DISPATCH(EVENT& event) override;
    // Destroys the controls, the image and the box; safe to call again.
    void DESTROY() override;

    // The buttons in the order they were made: the highest-numbered first.
    const std::vector<std::unique_ptr<PUSHBUTTON>>& buttons() const { return m_buttons; }
    // The button of that number (1 to 8), or null when it was not given.
    PUSHBUTTON* button(int number) const;
    FIXEDTEXT* fixedText() const { return m_fixedText.get(); }
    FIXEDICON* fixedIcon() const { return m_fixedIcon.get(); }
    FIXEDBITMAP* fixedBitmap() const { return m_fixedBitmap.get(); }
    // The width the text was wrapped to.
    int wrapWidth() const { return m_wrapWidth; }

private:
    // Makes the image control; its size, or 0 x 0 without an image.
    DIMENSION makeImage(TextBoxImage image);
    void makeButtons(const std::array<std::optional<std::string>, 8>& captions, int width, int clientWidth);

    std::vector<std::unique_ptr<PUSHBUTTON>> m_buttons;
    std::unique_ptr<FIXEDTEXT> m_fixedText;
    std::shared_ptr<gui::ICON> m_icon;
    std::unique_ptr<FIXEDICON> m_fixedIcon;
    std::shared_ptr<gui::BITMAP> m_bitmap;
    std::unique_ptr<FIXEDBITMAP> m_fixedBitmap;
    std::unique_ptr<RECTANGLEOBJECT> m_buttonBar;
    std::shared_ptr<BRUSH> m_background;
    std::shared_ptr<gui::FONT> m_textFont;
    std::shared_ptr<gui::FONT> m_buttonFont;
    int m_wrapWidth = 0;
};

} // namespace gui
