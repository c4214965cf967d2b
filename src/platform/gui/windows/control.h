// The controls of the GUI class library. A control is made in code (an id
// number, an origin and a size in the owner's y-up canvas coordinates) or
// bound to a control of the owner's dialog template (a RESOURCEID with the
// control's id); either way the control's window lies in the owner's control
// parent (the owner itself, or a data window's form surface), and its
// messages reach DISPATCH before the window class's own procedure.
#pragma once

#include "gui/drawing/brush.h"
#include "gui/drawing/color.h"
#include "gui/drawing/font.h"
#include "gui/windows/dialog_template.h"
#include "gui/windows/hyperlabel.h"
#include "gui/windows/window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace gui {

class BITMAP;
class ICON;

using ControlId = std::variant<int, RESOURCEID>;

// Owner alignments: how a control follows its owner's size (OWNERALIGNMENT).
// OA_NO leaves it where the window layer keeps it, at its distance from the
// owner's upper-left corner; OA_LEFTBOTTOM keeps it at its distance from the
// owner's left and lower edges, so that it stays in place in the library's
// y-up coordinates. OA_FILL gives the control the owner's whole canvas
// (the owner's RESIZE does, see WINDOW::fillOwnerControls). Other values act
// as OA_NO.
inline constexpr uint32_t OA_NO = 0;
inline constexpr uint32_t OA_FILL = 10;
inline constexpr uint32_t OA_LEFTBOTTOM = 0xC080;

// The kit's message with which a check box or radio button asks its owner to
// redraw it over the owner's picture: WM_USER with this wParam, lParam the
// control's window.
inline constexpr win::WPARAM kRedrawControlCode = 0xE1;

class CONTROL : public WINDOW {
public:
    ~CONTROL() override;

    int controlId() const;

    // Destroys the control's window; safe to call again. The focus moving
    // on meanwhile raises none of the owner's hooks (BUTTONCLICK,
    // EDITFOCUSCHANGE, HORIZONTALSLIDE).
    void DESTROY() override;

    // The hyperlabel, or null. The assignment also sets the caption (when the
    // label has one) and the tooltip; storeHyperLabel only keeps the label.
    const gui::HYPERLABEL* HYPERLABEL() const { return m_hyperLabel ? &*m_hyperLabel : nullptr; }
    void setHyperLabel(gui::HYPERLABEL label);
    void storeHyperLabel(gui::HYPERLABEL label) { m_hyperLabel = std::move(label); }
    // The hyperlabel's name, empty without one.
    std::string NAMESYM() const { return m_hyperLabel ? m_hyperLabel->NAMESYM : std::string(); }
    // Whether the hyperlabel's description shows as the control's tooltip
    // when the mouse rests on it; on at first. Off keeps the description,
    // which still reaches the owner as the hint of a WM_NOTIFY.
    bool USEHLFORTOOLTIP() const { return m_useHyperLabelForTooltip; }
    void setUseHLForTooltip(bool use);

    // How the control follows its owner's size (OA_NO, OA_FILL, OA_LEFTBOTTOM).
    uint32_t OWNERALIGNMENT() const { return m_ownerAlignment; }
    void setOwnerAlignment(uint32_t alignment);

    // The control's font object (FONT()); assigning sends WM_SETFONT with the
    // font's handle to the control and redraws.
    void setFont(std::shared_ptr<gui::FONT> font) override;

    // The text colour; none (the null object) until one is assigned.
    const std::optional<COLOR>& TEXTCOLOR() const { return m_textColour; }
    void setTextColor(std::optional<COLOR> colour);

    // The brush the control's background is filled with; null: the class's.
    virtual BRUSH* BACKGROUND() const { return m_background.get(); }
    virtual void setBackground(std::shared_ptr<BRUSH> brush);

    // A WM_NOTIFY from the control's window reached its owner; nothing here.
    virtual void notified(EVENT& event);

    // The owner's answer to the control's colour request (WM_CTLCOLOR*), given
    // the window class's answer: the text colour and background brush.
    virtual win::LRESULT answerColourRequest(win::HDC hdc, win::LRESULT classAnswer);

protected:
    CONTROL(WINDOW& owner, const ControlId& id, std::optional<POINT> origin, std::optional<DIMENSION> size,
        const char* className, win::DWORD style, std::string_view text);

    // The caption kept for a control without hyperlabel (set without the
    // side effects of the caption assignment).
    void storeCaption(std::string_view caption);

private:
    std::optional<gui::HYPERLABEL> m_hyperLabel;
    bool m_useHyperLabelForTooltip = true;
    uint32_t m_ownerAlignment = OA_NO;
    std::optional<COLOR> m_textColour;
    std::shared_ptr<BRUSH> m_background;
};

// A control with a caption: its enabled state changes notify the owner, so a
// transparent window can restore the picture under it.
class TEXTCONTROL : public CONTROL {
public:
    void ENABLE() override;
    void DISABLE() override;

protected:
    using CONTROL::CONTROL;
};

// The draw style of a fixed text that shows its text as it is: "&" is a
// character like any other (no mnemonic), and every line feed starts a line.
inline constexpr win::DWORD DRAWSTYLE_PLAINTEXT = 0x100;

class FIXEDTEXT : public TEXTCONTROL {
public:
    FIXEDTEXT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, std::string_view text = {}, win::DWORD style = 0);
    // Switches draw styles on or off and repaints; DRAWSTYLE_PLAINTEXT is
    // the one there is, other bits change nothing.
    void SETDRAWSTYLE(win::DWORD style, bool on = true);
};

class BUTTON : public TEXTCONTROL {
protected:
    using TEXTCONTROL::TEXTCONTROL;
};

class PUSHBUTTON : public BUTTON {
public:
    PUSHBUTTON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, std::string_view text = {}, win::DWORD style = 0);

    // The picture a button shows instead of its caption: none, a bitmap or
    // an icon. The button keeps it alive while it shows it.
    using Image = std::variant<std::monostate, std::shared_ptr<gui::BITMAP>, std::shared_ptr<gui::ICON>>;
    const Image& IMAGE() const { return m_image; }
    // The picture when it is of that kind, else null.
    std::shared_ptr<gui::BITMAP> imageBitmap() const;
    std::shared_ptr<gui::ICON> imageIcon() const;
    // Hands the picture to the window (BM_SETIMAGE) and switches on the
    // style of its kind (BS_BITMAP or BS_ICON) and off the other one, so
    // that the window shows it. None takes the picture away and leaves the
    // style as it is.
    void setImage(Image image);

private:
    Image m_image;
};

// What check boxes and radio buttons share: setting the check state first
// asks a visible owner to redraw the control (kRedrawControlCode), so that a
// transparent owner can restore the picture under it.
class CHECKABLEBUTTON : public BUTTON {
public:
    win::LRESULT DISPATCH(EVENT& event) override;
    bool CHECKED() const;
    void setChecked(bool checked);

protected:
    using BUTTON::BUTTON;
};

class CHECKBOX : public CHECKABLEBUTTON {
public:
    CHECKBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, std::string_view text = {}, win::DWORD style = 0);
};

class RADIOBUTTON : public CHECKABLEBUTTON {
public:
    RADIOBUTTON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, std::string_view text = {}, win::DWORD style = 0);
    // PRESSED is the radio button's check state.
    bool PRESSED() const { return CHECKED(); }
};

class GROUPBOX : public TEXTCONTROL {
public:
    GROUPBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, std::string_view text = {}, win::DWORD style = 0);
};

// A group box with radio buttons: VALUE is the index of the pressed button.
class RADIOBUTTONGROUP : public GROUPBOX {
public:
    using GROUPBOX::GROUPBOX;
    void addButton(RADIOBUTTON& button) { m_buttons.push_back(&button); }
    // -1 when none is pressed.
    int VALUE() const;
    void setValue(int index);

private:
    std::vector<RADIOBUTTON*> m_buttons; // not owned: the form owns its controls
};

class FIXEDICON : public CONTROL {
public:
    FIXEDICON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);
    // Shows the icon (STM_SETICON); the caller keeps it alive.
    void setIcon(win::HICON icon);
};

class EDIT : public TEXTCONTROL {
public:
    // The text with Windows line ends (CR LF).
    std::string TEXTVALUE() const { return CAPTION(); }
    void setTextValue(std::string_view text) { setCaption(text); }
    void setReadOnly(bool readOnly);

protected:
    using TEXTCONTROL::TEXTCONTROL;
};

class SINGLELINEEDIT : public EDIT {
public:
    SINGLELINEEDIT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);
};

// Multi-line panes; the program's panes are read-only with both scroll bars.
class MULTILINEEDIT : public EDIT {
public:
    MULTILINEEDIT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);

    // The lines of the text (at least one) and line `number`, counted from
    // 1, without its line break; "" for a line that is not there.
    int LINECOUNT() const;
    std::string GETLINE(int number) const;
};

} // namespace gui
