#include "gui/windows/app.h"

#include "win/window.h"

namespace gui {

int APP::Run()
{
    START();
    return m_exitCode;
}

int APP::Exec()
{
    win::MSG message{};
    win::BOOL result;
    // The application's own loop: what closed windows owned goes here.
    const win::ApplicationLoopScope applicationLoop;
    m_looping = true;
    while ((result = win::GetMessageA(&message, nullptr, 0, 0)) > 0) {
        win::TranslateMessage(&message);
        win::DispatchMessageA(&message);
    }
    m_looping = false;
    // WM_QUIT carries the exit code; a failed GetMessageA ends with 1.
    m_exitCode = result == 0 ? int(message.wParam) : 1;
    return m_exitCode;
}

void APP::Quit(int exitCode)
{
    m_exitCode = exitCode;
    if (m_looping)
        win::PostQuitMessage(exitCode);
}

void APP::ProcessPendingEvents()
{
    win::ProcessPendingEvents();
}

} // namespace gui
