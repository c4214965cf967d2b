// Which thread may touch the layer: the GUI thread owns the window table, GDI's
// objects and every widget; other threads reach it through PostMessageA or
// SendMessageA.
#pragma once

namespace win::detail {

// True on the thread of the QApplication.
bool onGuiThread();

} // namespace win::detail
