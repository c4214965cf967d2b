#include "shell/app.h"

#include "frame/getpfade.h"
#include "frame/globals.h"
#include "frame/settings_profile.h"
#include "gui/dialogs/boxes.h"
#include "gui/windows/window_guard.h"
#include "insertion/dtacalcpoly.h"
#include "shell/winshell.h"
#include "sondrik.h"
#include "views/result_views.h"

namespace frame {

void App::START()
{
    if (!GETPFADE()) {
        ProcessPendingEvents();
        Quit(1);
        return;
    }

    // The runtime's formats need no setting here: dates are always
    // DD.MM.YYYY, times 24-hour and numbers written with ".".

    if (!setdllinit()) {
        char* text = nullptr;
        geterrorcode(&text);
        gui::ErrorBox(nullptr, g_title, text ? text : "").Show();
        Quit(1);
        return;
    }
    setmultithreading(0);
    setstaticuse(1);
    setstringallocate(1);
    // Long library calls keep the windows alive through this hook.
    seteventhook(&gui::APP::ProcessPendingEvents);

    // The shell's window owns it; its close ends the loop.
    WINSHELL& shell = gui::makeOwnedByWindow<WINSHELL>(this);
    const gui::WindowGuard<WINSHELL> alive(shell);
    // The Window menu's two entries make their views through these.
    shell.setViewMaker("FLAECHEN", &views::showGridAreasView);
    shell.setViewMaker("POLYGUELT", &views::showValidityView);
    shell.SHOW();
    // A shell ended during its pause has ended the program already.
    if (alive) {
        showMainWindow(shell);
        // Making the data window processes events: a close meanwhile has
        // destroyed the shell's window and ended the program as well.
        if (alive && alive->HANDLE())
            Exec();
    }
    // The brushes are objects of the window layer: they go before the
    // application does, however the loop ended.
    releaseWindowColours();
}

void App::showMainWindow(WINSHELL& shell)
{
    // The data window's window owns it, so that its own exit button may end
    // the program; it becomes g_mainWin.
    gui::makeOwnedByWindow<insertion::DTACALCPOLY>(&shell).SHOW();
}

} // namespace frame
