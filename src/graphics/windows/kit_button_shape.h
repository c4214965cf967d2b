// KitShapedButton: what the kit's two owner-drawn push buttons share (the
// transparent GTRANSPUSHBUTTON and the filled GFORMPUSHBUTTON): the shape
// and its regions, the hand cursor, the pressed and focused states with the
// Return key, the order of painting the face, and the caption's layout.
//
// Coordinates inside the button are pixels of its own window, x to the right
// and y downwards from its top-left corner, as GetDC gives them. The button's
// class draws on its parent's surface (CS_PARENTDC), so whatever the face
// leaves unpainted shows the owner's picture.
#pragma once

#include "graphics/windows/gcurhand.h"
#include "graphics/windows/kit_button_picture.h"
#include "graphics/windows/kit_control.h"
#include "gui/windows/control.h"
#include "rt/usual.h"
#include "win/core/gdi_handles.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace graphics {

// Shape codes of SETFORM and of the buttons' construction.
inline constexpr int kRoundedForm = 0;
inline constexpr int kEllipseForm = 1;
inline constexpr int kCircleForm = 2; // made square first, then an ellipse
inline constexpr int kRectangleForm = 5;
inline constexpr int kCapsuleForm = 6; // a rounded rectangle with corners of the shorter side

// The corner ellipse of the plain rounded rectangle.
inline constexpr int32_t kDefaultCorner = 10;

// One outline of the shape (PAINTPART): the pen of a system colour, dotted
// (every other pixel) or solid of a width; the inside filled with the
// button's brush or left alone. `inset` moves the four sides inwards,
// `shift` moves the whole outline up and to the left.
struct OutlineStep {
    int sysColor = 0;
    bool fill = false;
    bool dotted = false;
    int inset = 0;
    int shift = 0;
    int penWidth = 1;
};

class KitShapedButton : public gui::PUSHBUTTON, public KitControl {
public:
    ~KitShapedButton() override;

    // Sets the shape and cuts the window to it. A code other than 0, 1, 2, 5
    // and 6, or anything that is not a number, is the rounded rectangle.
    void SETFORM(const rt::Usual& form);

    // The face: picture, frame, focus mark and caption over what lies under
    // the button.
    void PAINTNEW() override;
    // Draws the face on a DC of the button's window (what PAINTNEW does
    // between GetDC and ReleaseDC).
    void paintFace(win::HDC hdc);

    void EXPOSE(gui::EXPOSEEVENT* event) override;
    win::LRESULT DISPATCH(gui::EVENT& event) override;

    // The regions of the shape at the button's current size; the caller
    // deletes them. The window region is the one SETFORM gives the window.
    win::HRGN windowRegion() const;
    virtual win::HRGN outerRegion() const = 0;
    win::HRGN pictureRegion() const;
    win::HRGN textRegion() const;

    // The library's IMAGE as the button's picture on a DC of its window:
    // PAINTBMP a bitmap with its top-left pixel's colour transparent,
    // PAINTICON an icon, each `inset` pixels inside the edge (SETSTRETCH
    // says how). Nothing when the IMAGE is not of that kind.
    void PAINTBMP(win::HDC hdc, int inset);
    void PAINTICON(win::HDC hdc, int inset);
    PictureOptions pictureOptions() const { return {_LSTRETCH, _LFITFORM, _LIMAGEINSIDE}; }
    // The size and shape the picture's area is made from.
    ButtonOutline outline() const;

    bool pressed() const { return _LPRESSED; }
    bool focused() const { return _LFOCUSED; }
    uint16_t form() const { return _NFORM; }
    int32_t corner() const { return _NCORNER; }
    win::HCURSOR handCursor() const { return _PHANDCURSOR; }

protected:
    // The library's push button with no caption and no label; the styles,
    // the cursor and the rest of construction follow in the derived class.
    KitShapedButton(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin,
        std::optional<gui::DIMENSION> size);

    // Owner-drawn, notifying, a tab stop, a child, and transparent.
    void applyStyles();
    // The caption and the label (only when the owner has a method of the
    // name), then the shape.
    void finishConstruction(std::string_view text, std::string_view symName, const rt::Usual& form);

    // Draws one outline of the shape; `fill` null paints no inside.
    void drawOutline(win::HDC hdc, const OutlineStep& step, win::HBRUSH fill) const;

    // What every change of the drawing state is followed by.
    virtual void repaint() = 0;
    // The frame's outlines for the current state.
    virtual void paintFrame(win::HDC hdc, bool flat) = 0;
    // Painted inside the shape before the frame; nothing here.
    virtual void paintBackground(win::HDC) { }
    virtual win::HFONT captionFont() const = 0;
    // The caption is drawn in the inverse colour, then in its own colour one
    // pixel right and down.
    virtual bool hasShadow() const { return false; }
    // Before the library paints (WM_PAINT); nothing here.
    virtual void beforeLibraryPaint() { }
    // WM_SETFONT arrived; nothing here.
    virtual void fontChanged() { }
    // WM_LBUTTONDOWN takes the focus before repainting.
    bool m_focusBeforeRepaint = false;

    bool _LPRESSED = false;
    bool _LFOCUSED = false;
    // Picture options (SETSTRETCH).
    bool _LSTRETCH = true;
    bool _LFITFORM = true;
    bool _LIMAGEINSIDE = true;
    uint16_t _NFORM = kRoundedForm;
    int32_t _NCORNER = kDefaultCorner;
    win::HCURSOR _PHANDCURSOR = nullptr;

private:
    void drawCaption(win::HDC hdc, const std::string& text, bool multiLine);
    // The picture before the frame (a bitmap under it) or after it (inside).
    void paintPictureUnderFrame(win::HDC hdc, win::DWORD style);
    void paintPictureInside(win::HDC hdc, win::DWORD style);
    // The caption's colour on its first pass.
    win::COLORREF captionColour() const;
    win::LRESULT returnKeyUp(gui::EVENT& event);

    // Keeps _PHANDCURSOR alive as long as the button.
    std::unique_ptr<GCURHAND> m_handCursor;
    // Expires with the button: a method of the owner may destroy it.
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>(true);
};

// The system colour with its red part raised to 1 when it is 0, so that
// black never reads as "no colour".
gui::COLOR raisedRed(win::COLORREF colour);

} // namespace graphics
