#include "frame/icoapp_qd.h"

#include "win/resources/icons.h"

namespace frame {

namespace {
#include "icons/tessaric_icon.xpm"
}

ICOAPP_QD::ICOAPP_QD()
{
    setHandle(win::CreateIconFromXpm(tessaric_icon_xpm));
}

} // namespace frame
