// The font dialog on a real display (Xvfb in the tests), with no script:
// ChooseFontA runs its own dialog modally, and the program answers it
// through the dialog's widgets as a user does. A dialog for Courier New,
// bold, 12 points must start on Liberation Mono Bold 12; a size of 30 typed
// in must stay at the limit of 22, and OK must write Liberation Mono bold
// at 22 points into the LOGFONTA; a cancel must change nothing. The first
// dialog is saved as a picture (the path in the argument), taken with Qt's
// own grab: it is a Qt dialog, not a window of the layer.
// Exit code 0 when everything happened as it must.
#include "win/dialogs/font_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

std::string current(const QListWidget* list)
{
    return list && list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
}

struct Request {
    win::LOGFONTA logFont;
    win::CHOOSEFONTA record;

    Request()
    {
        std::strcpy(logFont.lfFaceName, "Courier New");
        logFont.lfHeight = -16;
        logFont.lfWeight = win::FW_BOLD;
        record.lStructSize = sizeof(win::CHOOSEFONTA);
        record.lpLogFont = &logFont;
        record.Flags = win::CF_SCREENFONTS | win::CF_INITTOLOGFONTSTRUCT | win::CF_LIMITSIZE;
        record.nSizeMin = 4;
        record.nSizeMax = 22;
    }
};

// What the dialog showed when it came up, and how it was answered.
struct Seen {
    bool shown = false;
    std::string family;
    std::string style;
    int points = 0;
};

// Answers the next modal dialog once it is up: `accept` after typing 30 into
// the size box, or cancels; saves it first when a picture is asked for.
void answerSoon(Seen& seen, bool accept, const std::string& picture)
{
    QTimer::singleShot(300, [&seen, accept, picture] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QListWidget*> lists = dialog->findChildren<QListWidget*>();
        QSpinBox* size = dialog->findChild<QSpinBox*>();
        if (lists.size() < 2 || !size)
            return;
        seen = {true, current(lists[0]), current(lists[1]), size->value()};
        if (!picture.empty()) {
            std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
            dialog->grab().save(QString::fromStdString(picture));
        }
        if (accept) {
            size->setValue(30);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string picture = argc > 1 ? argv[1] : "";

    Request chosen;
    Seen first;
    answerSoon(first, true, picture);
    if (win::ChooseFontA(&chosen.record) != win::TRUE)
        return fail("the dialog was not confirmed");
    if (!first.shown)
        return fail("no dialog came up");
    if (first.family != "Liberation Mono" || first.style != "Bold" || first.points != 12)
        return fail("it started on " + first.family + " " + first.style + " " + std::to_string(first.points));
    if (std::string(chosen.logFont.lfFaceName) != "Liberation Mono" || chosen.logFont.lfHeight != -29
        || chosen.logFont.lfWeight != win::FW_BOLD || chosen.record.iPointSize != 220)
        return fail("the choice came back as " + std::string(chosen.logFont.lfFaceName) + " height "
            + std::to_string(chosen.logFont.lfHeight) + " weight " + std::to_string(chosen.logFont.lfWeight));

    Request cancelled;
    const win::LOGFONTA before = cancelled.logFont;
    Seen second;
    answerSoon(second, false, {});
    if (win::ChooseFontA(&cancelled.record) != win::FALSE || !second.shown)
        return fail("the second dialog was not cancelled");
    if (std::memcmp(&before, &cancelled.logFont, sizeof before) != 0 || win::CommDlgExtendedError() != 0)
        return fail("a cancel changed the request");
    std::printf("the font dialog ran, started where asked, kept its limit and was answered\n");
    return 0;
}
