#include "frame/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    frame::App app;
    return app.Run();
}
