// Shows the demo data window on a real display (an X server, Xvfb in the
// tests), takes a screenshot of its client area from the server and compares
// it with the headless reference picture: what the user sees is what the
// surfaces hold. A differing screenshot is written beside the build for a look.
#include "demo/demo_render.h"
#include "reference_picture.h"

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
    const std::filesystem::path reference = argv[1];
    const testsupport::PictureVerdict verdict = testsupport::compareWithReference(
        shot, {reference.parent_path(), reference.filename().string(), true}, argv[2]);
    if (!verdict.matches) {
        std::fprintf(stderr, "the screenshot differs from the reference:\n%s\n", verdict.report.c_str());
        return 1;
    }
    std::printf("the screenshot equals the reference\n");
    return 0;
}
