#include "gui/dialogs/palette_dialog.h"

#include "gui/windows/window.h"

namespace gui {

PALETTEDIALOG::PALETTEDIALOG(const WINDOW* owner, const gui::COLOR& colour)
    : m_owner(owner ? owner->HANDLE() : nullptr)
    , m_colour(colour)
{
    m_customColours.fill(win::RGB(255, 255, 255));
}

bool PALETTEDIALOG::SHOW()
{
    win::CHOOSECOLORA request;
    request.lStructSize = sizeof(request);
    request.hwndOwner = m_owner;
    request.rgbResult = m_colour.ColorRef();
    request.lpCustColors = m_customColours.data();
    request.Flags = win::CC_RGBINIT | win::CC_FULLOPEN | win::CC_ANYCOLOR;
    if (!win::ChooseColorA(&request))
        return false;
    m_colour = gui::COLOR(request.rgbResult);
    return true;
}

} // namespace gui
