#include "graphics/context/kit_functions.h"
#include "shell/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // The graphics kit's start-up step runs before the application's start.
    graphics::INITFUNCTION();
    frame::App app;
    return app.Run();
}
