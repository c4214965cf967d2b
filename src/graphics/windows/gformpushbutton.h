// GFORMPUSHBUTTON: the twin of GTRANSPUSHBUTTON with a background of its own.
// It fills its shape with its own brush (the button-face colour unless the
// program sets another) and draws a bevel of wide outlines, which the window
// region cuts off. Every repaint invalidates the button, and the face it
// then paints covers its whole shape, so it does not depend on the owner's
// refresh bitmap.
#pragma once

#include "graphics/windows/kit_button_shape.h"

namespace graphics {

class GFORMPUSHBUTTON : public KitShapedButton {
public:
    // The arguments of GTRANSPUSHBUTTON.
    GFORMPUSHBUTTON(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin = {},
        std::optional<gui::DIMENSION> size = {}, std::string_view text = {}, std::string_view symName = {},
        const rt::Usual& form = {});
    ~GFORMPUSHBUTTON() override;

    // One outline of the shape in a system colour with a pen of `penWidth`
    // (dotted: every other pixel), `inset` pixels inside the window's edge
    // and shifted `shift` pixels up and left; `fill` paints the inside with
    // the button's brush.
    void PAINTPART(win::HDC hdc, int sysColor, bool fill, bool dotted, int inset, int shift, int penWidth);

    // The picture options, shown from the next repaint on: each is on only
    // for the logic value TRUE, so that a missing one is off.
    void SETSTRETCH(
        const rt::Usual& stretch = {}, const rt::Usual& fitForm = {}, const rt::Usual& imageInside = {});

    // A new fill colour, or none for the button-face colour; then a repaint.
    void SETBACKCOLOR(std::optional<gui::COLOR> colour);
    // The fill brush. Assigning a brush replaces it (the old one is
    // destroyed) and repaints; assigning none changes nothing.
    gui::BRUSH* BACKGROUND() const override { return _OBACKBRUSH.get(); }
    void setBackground(std::shared_ptr<gui::BRUSH> brush) override;

    // Destroys the fill brush, then the window.
    void DESTROY() override;

    win::HRGN outerRegion() const override { return windowRegion(); }

protected:
    void repaint() override { REPAINT(); }
    void paintFrame(win::HDC hdc, bool flat) override;
    void paintBackground(win::HDC hdc) override;
    // The control's FONT; none: the DC's font stays.
    win::HFONT captionFont() const override;

private:
    void replaceBrush(std::shared_ptr<gui::BRUSH> brush);

    // Owned by the button; shared only so that an assigned brush can be
    // taken over.
    std::shared_ptr<gui::BRUSH> _OBACKBRUSH;
};

} // namespace graphics
