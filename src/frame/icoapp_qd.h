// The application icon: the shell, the data window, the dialogs and the
// views take their window icon from one of these.
#pragma once

#include "gui/drawing/icon.h"

namespace frame {

class ICOAPP_QD : public gui::ICON {
public:
    ICOAPP_QD();
};

} // namespace frame
