#include "win/core/gui_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace win::detail {

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace win::detail
