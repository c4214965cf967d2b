// Which thread may touch the layer. The GUI thread (the QApplication's) owns
// the window table, GDI's objects and every widget; other threads reach it
// only through PostMessageA, SendMessageA or MessageBoxA (see
// gui_thread_call.h). Every other entry point of the layer that reaches that
// state or Qt starts with checkGuiThread(), in every build.
#pragma once

#include <QCoreApplication>

namespace win::detail {

// Every entry point asks, GDI's pixel calls a million times a picture: each
// thread keeps the answer for the application it last saw, and the question
// is answered inline while the application stays the same.
struct GuiThreadAnswer {
    const QCoreApplication* application = nullptr;
    bool guiThread = false;
};
extern constinit thread_local GuiThreadAnswer t_guiThreadAnswer;

// Asks again for a new application (or none) and keeps the answer.
bool answerGuiThread(const QCoreApplication* application);

// True on the thread of the QApplication; false without one.
inline bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == t_guiThreadAnswer.application) [[likely]]
        return t_guiThreadAnswer.guiThread;
    return answerGuiThread(application);
}

// Sets ERROR_INVALID_THREAD_ID as the calling thread's last error; false.
bool failOffGuiThread();

// onGuiThread(); when false, ERROR_INVALID_THREAD_ID becomes the calling
// thread's last error, and the entry point fails without touching Qt.
inline bool checkGuiThread()
{
    return onGuiThread() || failOffGuiThread();
}

} // namespace win::detail
