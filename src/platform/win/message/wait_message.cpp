#include "win/message/wait_message.h"

#include "win/core/gui_thread.h"

#include <QCoreApplication>

namespace win {

BOOL WaitMessage()
{
    if (!detail::checkGuiThread())
        return FALSE;
    // Every message, posted or a timer's, comes as a Qt event, so waiting for
    // the next event is waiting for the next message.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return TRUE;
}

} // namespace win
