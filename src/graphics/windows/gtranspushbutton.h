// GTRANSPUSHBUTTON: the kit's owner-drawn push button without a background of
// its own. Inside its shape it draws only a frame of one-pixel outlines in
// system colours, its picture (with a transparent colour) and its caption;
// everything else shows the owner's picture. On a kit screen window it
// copies the owner's refresh bitmap under itself before it draws
// (PAINTREFRESH); on any other owner it makes the owner repaint the area
// under it (PAINTCLEAR).
#pragma once

#include "graphics/windows/kit_button_shape.h"

namespace graphics {

class GTRANSPUSHBUTTON : public KitShapedButton {
public:
    // `id` a control id, or the RESOURCEID of a control of the owner's
    // template (origin and size then left out); `symName` names the owner's
    // method that the Return key runs; `form` a shape code (see SETFORM).
    GTRANSPUSHBUTTON(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin = {},
        std::optional<gui::DIMENSION> size = {}, std::string_view text = {}, std::string_view symName = {},
        const rt::Usual& form = {});
    ~GTRANSPUSHBUTTON() override;

    // One outline of the shape, `inset` pixels inside the window's edge.
    void PAINTPART(win::HDC hdc, int sysColor, bool dotted, int inset);
    // Makes the owner erase and repaint the area under the button.
    void PAINTCLEAR();
    // Copies the owner's refresh bitmap under the button, one row at a time.
    void PAINTREFRESH();
    // The picture options, shown from the next repaint on. Stretching and
    // fitting are off only for the logic value FALSE (NIL and anything else
    // leave them on); the picture goes inside the frame only for TRUE.
    void SETSTRETCH(
        const rt::Usual& stretch = {}, const rt::Usual& fitForm = {}, const rt::Usual& imageInside = {});
    // The caption's shadow shows from the next repaint on.
    void SETSHADOW(bool shadow) { _LSHADOW = shadow; }

    // The button keeps no background: the library's hollow brush, which it
    // never paints with; an assigned brush is ignored.
    gui::BRUSH* BACKGROUND() const override { return m_hollowBrush.get(); }
    void setBackground(std::shared_ptr<gui::BRUSH>) override { }

    // Deletes the caption font, then destroys the window.
    void DESTROY() override;

    win::HRGN outerRegion() const override;

    bool isKitOwner() const { return _LKITOWNER; }
    bool shadow() const { return _LSHADOW; }
    win::HFONT captionFont() const override { return _PCAPTIONFONT; }

protected:
    void repaint() override;
    void paintFrame(win::HDC hdc, bool flat) override;
    bool hasShadow() const override { return _LSHADOW; }
    void beforeLibraryPaint() override;
    void fontChanged() override;

private:
    // TRUE when the owner is a kit screen window; fixed at construction.
    bool _LKITOWNER = false;
    bool _LSHADOW = false;
    // A stock font until the first WM_SETFONT, then one of the button's own.
    win::HFONT _PCAPTIONFONT = nullptr;
    std::unique_ptr<gui::BRUSH> m_hollowBrush = std::make_unique<gui::BRUSH>(gui::BRUSHHOLLOW);
};

} // namespace graphics
