#include "dialogs/dialog_help.h"

#include "gui/windows/help_display.h"
#include "gui/windows/window.h"

namespace dialogs {

void showOwnersHelp(const gui::WINDOW& dialog, const char* keyword)
{
    if (dialog.OWNER() && dialog.OWNER()->HELPDISPLAY())
        dialog.OWNER()->HELPDISPLAY()->SHOW(keyword, gui::ALINK);
}

} // namespace dialogs
