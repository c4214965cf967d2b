// Tessaric's application object.
#pragma once

#include "gui/windows/app.h"

namespace frame {

class WINSHELL;

class App : public gui::APP {
public:
    // Prepares the installation, starts the geodetic library, shows the
    // shell and the main data window and runs the message loop until the
    // application quits.
    void START() override;

private:
    // After the shell's start-up pause: the main data window.
    void showMainWindow(WINSHELL& shell);
};

} // namespace frame
