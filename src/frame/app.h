// Tessaric's application object.
#pragma once

#include "gui/app.h"

namespace frame {

class App : public gui::APP {
public:
    // Prepares the installation, starts the geodetic library, shows the
    // program's window and runs the message loop until the application quits.
    void START() override;
};

} // namespace frame
