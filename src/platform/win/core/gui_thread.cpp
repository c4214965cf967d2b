#include "win/core/gui_thread.h"

#include "win/core/last_error.h"

#include <QThread>

namespace win::detail {

constinit thread_local GuiThreadAnswer t_guiThreadAnswer;

bool answerGuiThread(const QCoreApplication* application)
{
    t_guiThreadAnswer = {application, application && QThread::currentThread() == application->thread()};
    return t_guiThreadAnswer.guiThread;
}

bool failOffGuiThread()
{
    SetLastError(ERROR_INVALID_THREAD_ID);
    return false;
}

} // namespace win::detail
