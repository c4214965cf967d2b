// GTRANSGROUPBOX: a group box that leaves its owner's background visible,
// inside the frame too. Its window shrinks to the top-left pixel of the
// rectangle it covers; the face (an etched frame open for the caption) is
// drawn through that window's DC, which the button class (CS_PARENTDC) lets
// reach the whole of the owner's surface. Mouse clicks anywhere but on that
// one pixel go to the owner.
#pragma once

#include "graphics/windows/kit_control.h"
#include "gui/windows/control.h"

#include <optional>
#include <string_view>

namespace graphics {

class GTRANSGROUPBOX : public gui::GROUPBOX, public KitControl {
public:
    // `text` has no effect: the caption is the control's own (from the
    // template, or set later).
    GTRANSGROUPBOX(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin = {},
        std::optional<gui::DIMENSION> size = {}, std::string_view text = {});
    ~GTRANSGROUPBOX() override;

    void EXPOSE(gui::EXPOSEEVENT* event) override;
    // Makes the owner erase the caption band (30 pixels high across the
    // frame's width), so that a shorter caption leaves nothing of a longer one.
    void PAINTCLEAR();
    void DESTROY() override;
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // Draws the frame and the caption.
    void PAINTNEW() override;

    win::HFONT captionFont() const { return _PCAPTIONFONT; }
    int frameWidth() const { return _NFRAMEWIDTH; }
    int frameHeight() const { return _NFRAMEHEIGHT; }

private:
    void takeFont(win::HFONT given);

    // A stock font until the first WM_SETFONT, then one of the control's own.
    win::HFONT _PCAPTIONFONT = nullptr;
    // The covered rectangle; the window itself stays 1 x 1.
    int _NFRAMEWIDTH = 0;
    int _NFRAMEHEIGHT = 0;
};

} // namespace graphics
