// Shows the demo data window on a real display (an X server, Xvfb in the
// tests), takes a screenshot of its client area from the server and compares
// it with the headless reference picture: what the user sees is what the
// surfaces hold. Writes the screenshot beside the build for a look.
#include "demo/demo_render.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REFERENCE.png SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    kitdemo::DemoForm form;
    if (!kitdemo::showAndSettle(form)) {
        std::fprintf(stderr, "the window did not finish painting\n");
        return 1;
    }
    QWidget* window = win::widgetOf(form.HANDLE())->window();
    // Let the server show what the widgets painted.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QPoint client = win::widgetOf(form.FORMWINDOW()->HANDLE())->mapTo(window, QPoint(0, 0));
    const QImage surface = kitdemo::surfacePicture(form);
    const QImage shot
        = QGuiApplication::primaryScreen()
              ->grabWindow(window->winId(), client.x(), client.y(), surface.width(), surface.height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
    shot.save(QString::fromLocal8Bit(argv[2]));
    const QImage reference = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot != reference) {
        int differing = 0;
        for (int y = 0; y < std::min(shot.height(), reference.height()); ++y)
            for (int x = 0; x < std::min(shot.width(), reference.width()); ++x)
                differing += shot.pixel(x, y) != reference.pixel(x, y);
        std::fprintf(stderr, "screenshot %dx%d differs from the reference %dx%d in %d pixels\n", shot.width(),
            shot.height(), reference.width(), reference.height(), differing);
        return 1;
    }
    std::printf("the screenshot equals the reference\n");
    return 0;
}
