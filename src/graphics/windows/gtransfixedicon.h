// GTRANSFIXEDICON: an icon drawn through its mask over the owner's
// background. Like the transparent group box, its window shrinks to the top-
// left pixel of the icon's rectangle and the icon is drawn through that
// window's DC (the static class has CS_PARENTDC) at the system icon size.
//
// The icon is named by the hyperlabel's caption; without a name it is the
// system's question mark. Our icons are compiled-in pictures, not resources
// of a module, so a name means something only through the icon source the
// maker gives the control; without one a named icon draws nothing, as an
// icon that cannot be loaded does.
#pragma once

#include "graphics/windows/kit_control.h"
#include "gui/drawing/icon.h"
#include "gui/windows/control.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace graphics {

class GTRANSFIXEDICON : public gui::FIXEDICON, public KitControl {
public:
    // Makes the icon of a name at a size; null when the name means none.
    using IconSource
        = std::function<std::unique_ptr<gui::ICON>(std::string_view name, int width, int height)>;

    GTRANSFIXEDICON(gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin = {});

    void EXPOSE(gui::EXPOSEEVENT* event) override;
    // Draws the icon at the control's pixel (0, 0).
    void PAINTNEW() override;
    win::LRESULT DISPATCH(gui::EVENT& event) override;

    void setIconSource(IconSource source) { m_iconSource = std::move(source); }

    int iconWidth() const { return _NICONWIDTH; }
    int iconHeight() const { return _NICONHEIGHT; }

private:
    // The system icon size, whatever size the template gave the control.
    int _NICONWIDTH = 0;
    int _NICONHEIGHT = 0;
    IconSource m_iconSource;
};

} // namespace graphics
