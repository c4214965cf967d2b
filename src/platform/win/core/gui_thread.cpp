#include "win/core/gui_thread.h"

#include "win/core/last_error.h"

#include <QCoreApplication>
#include <QThread>

namespace win::detail {

namespace {

// Every entry point asks, GDI's pixel calls a million times a picture: each
// thread keeps the answer for the application it last saw.
struct ThreadAnswer {
    const QCoreApplication* application = nullptr;
    bool guiThread = false;
};
thread_local ThreadAnswer t_answer;

} // namespace

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != t_answer.application)
        t_answer = {application, application && QThread::currentThread() == application->thread()};
    return t_answer.guiThread;
}

bool checkGuiThread()
{
    if (onGuiThread())
        return true;
    SetLastError(ERROR_INVALID_THREAD_ID);
    return false;
}

} // namespace win::detail
