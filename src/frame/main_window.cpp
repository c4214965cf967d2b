#include "frame/main_window.h"

namespace frame {

MainWindow* g_mainWin = nullptr;

} // namespace frame
