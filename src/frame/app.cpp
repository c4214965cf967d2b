#include "frame/app.h"

#include "frame/getpfade.h"
#include "frame/globals.h"
#include "frame/icoapp_qd.h"
#include "gui/boxes.h"
#include "sondrik.h"
#include "win/window.h"
#include "win/window/window_class.h"

namespace frame {

namespace {

constexpr const char* kFrameClass = "TessaricFrame";
// The shell's default size until the shell itself exists.
constexpr int kDefaultWidth = 796;
constexpr int kDefaultHeight = 624;

win::LRESULT frameProcedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    switch (message) {
    case win::WM_DESTROY:
        win::PostQuitMessage(0);
        return 0;
    default:
        return win::DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// Stands for the shell window until it is built: a plain top-level window
// captioned with the product name; closing it ends the program.
bool showFrameWindow(const ICOAPP_QD& icon)
{
    win::WNDCLASSA frameClass{};
    frameClass.lpfnWndProc = frameProcedure;
    frameClass.lpszClassName = kFrameClass;
    frameClass.hIcon = icon.handle();
    win::WNDCLASSA existing{};
    if (!win::GetClassInfoA(nullptr, kFrameClass, &existing) && !win::RegisterClassA(&frameClass))
        return false;
    const win::HWND frame
        = win::CreateWindowExA(0, kFrameClass, g_title.c_str(), win::WS_OVERLAPPEDWINDOW, win::CW_USEDEFAULT,
            win::CW_USEDEFAULT, kDefaultWidth, kDefaultHeight, nullptr, nullptr, nullptr, nullptr);
    if (!frame)
        return false;
    win::ShowWindow(frame, win::SW_SHOW);
    return true;
}

} // namespace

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

    const ICOAPP_QD icon;
    if (!showFrameWindow(icon)) {
        Quit(1);
        return;
    }
    Exec();
}

} // namespace frame
