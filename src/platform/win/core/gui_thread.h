// Which thread may touch the layer. The GUI thread (the QApplication's) owns
// the window table, GDI's objects and every widget; other threads reach it
// only through PostMessageA, SendMessageA or MessageBoxA (see
// gui_thread_call.h). Every other entry point of the layer that reaches that
// state or Qt starts with checkGuiThread(), in every build.
#pragma once

namespace win::detail {

// True on the thread of the QApplication; false without one.
bool onGuiThread();

// onGuiThread(); when false, ERROR_INVALID_THREAD_ID becomes the calling
// thread's last error, and the entry point fails without touching Qt.
bool checkGuiThread();

} // namespace win::detail
