// Pictures of the library's data list view, laid out for a small server, and
// of a progress bar at 40 percent, on a real display (Xvfb), from the
// layer's own pixels with the Qt widgets of the controls drawn over them.
// The pictures are written to the directory given (docs/pictures/list_view.png
// and progress_bar.png are such pictures).
//
// Usage: gui_list_and_progress_pictures DIRECTORY
#include "gui/controls/data_list_view2.h"
#include "gui/controls/progress_bar.h"
#include "gui/windows/app_window.h"
#include "settle_painting.h"
#include "win/paint/window_capture.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>
#include <string>

namespace {

int fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

gui::DATAFIELD field(const std::string& name, const std::string& caption, const std::string& type, int length)
{
    return {{name, caption, {}, {}}, {{name, caption, {}, {}}, type, length}};
}

std::shared_ptr<gui::DATASERVER> customers()
{
    return std::make_shared<gui::DATASERVER>(
        std::vector<std::optional<gui::DATAFIELD>>{field("CUSTNO", "CUSTOMER NO", "N", 6),
            field("NAME", "CUSTOMER NAME", "C", 24), std::nullopt, field("CITY", "CITY", "C", 14),
            field("SINCE", "SINCE", "D", 8), field("ID", "ID", "C", 2)},
        std::vector<std::vector<std::string>>{
            {"1001", "Ada Byron", "", "London", "1843-07-10", "AB"},
            {"1002", "Carl Friedrich Gauss", "", "Göttingen", "1807-11-01", "CG"},
            {"1003", "Émilie du Châtelet", "", "Paris", "1745-03-21", "ED"},
            {"1004", "Sofia Kovalevskaya", "", "Stockholm", "1884-01-30", "SK"},
        });
}

// Whether the picture shows more than one colour inside the rectangle.
bool showsSomething(const QImage& image, const QRect& area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

int writePicture(gui::TOPAPPWINDOW& window, const QRect& control, const std::string& file)
{
    window.SHOW();
    if (!testsupport::settlePainting(window.HANDLE()))
        return fail("the window did not finish painting");
    const QImage shot = win::detail::captureWindow(window.HANDLE());
    if (shot.isNull() || !shot.save(QString::fromStdString(file)))
        return fail("the picture could not be written to " + file);
    if (!showsSomething(shot, control.intersected(shot.rect())))
        return fail("the control shows nothing in " + file);
    std::printf("written %s\n", file.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return fail("usage: gui_list_and_progress_pictures DIRECTORY");
    const std::string directory = argv[1];

    gui::TOPAPPWINDOW listWindow;
    listWindow.setCaption("DATALISTVIEW2");
    listWindow.setSize({560, 200});
    gui::DATALISTVIEW2 view(listWindow, 10, gui::POINT{8, 8}, gui::DIMENSION{528, 140});
    view.USE(customers());
    if (const int failed = writePicture(listWindow, QRect(20, 40, 500, 100), directory + "/list_view.png"))
        return failed;

    gui::TOPAPPWINDOW barWindow;
    barWindow.setCaption("PROGRESSBAR");
    barWindow.setSize({320, 90});
    gui::PROGRESSBAR bar(barWindow, 10, gui::POINT{12, 16}, gui::DIMENSION{280, 22});
    bar.START();
    bar.SETMAX(250.0);
    bar.UPDATE(100);
    const int failed = writePicture(barWindow, QRect(20, 30, 260, 20), directory + "/progress_bar.png");
    bar.FINISH();
    return failed;
}
