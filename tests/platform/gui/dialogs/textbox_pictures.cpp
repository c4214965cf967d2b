// Shows the text box with 1, 3 and 8 buttons on a real display (Xvfb in the
// tests), each through its modal SHOW, and writes a picture of each made
// from the layer's pixels (the frame drawn by the layer) into the folder
// given: textbox_1.png, textbox_3.png, textbox_8.png. While each runs, its
// picture is checked for the window colour above the band and the menu
// colour in it, then its last button is clicked, which must end it with
// that button's number.
#include "click_button.h"
#include "gui/dialogs/textbox_mb.h"
#include "settle_painting.h"
#include "win/dialogs/modal.h"
#include "win/paint/window_capture.h"
#include "win/system/system_colors.h"
#include "win/window.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <string>

namespace {

QRgb systemColour(int index)
{
    const win::COLORREF ref = win::GetSysColor(index);
    return qRgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// Pictures the box SHOW runs and ends it with the left-most button.
class Photographer : public win::ModalAnswerer {
public:
    Photographer(gui::TEXTBOXMB& box, std::string file)
        : m_box(box)
        , m_file(std::move(file))
        , m_previous(win::setModalAnswerer(this))
    { }
    ~Photographer() override { win::setModalAnswerer(m_previous); }

    std::optional<win::ModalAnswer> answerTo(const win::ModalCall&) override
    {
        win::ShowWindow(m_box.HANDLE(), win::SW_SHOW);
        if (!testsupport::settlePainting(m_box.HANDLE())) {
            problems += "the box did not finish painting; ";
            return win::ModalAnswer{};
        }
        const QImage client
            = win::detail::captureClient(m_box.HANDLE()).convertToFormat(QImage::Format_RGB32);
        const int bottom = client.height() - 1;
        if (client.pixel(2, 2) != systemColour(win::COLOR_WINDOW))
            problems += "the top margin is not in the window colour; ";
        if (client.pixel(2, bottom) != systemColour(win::COLOR_MENU)
            || client.pixel(2, bottom - 44) != systemColour(win::COLOR_MENU))
            problems += "the button band is not in the menu colour; ";
        if (client.pixel(2, bottom - 45) != systemColour(win::COLOR_WINDOW))
            problems += "the band is higher than 45 rows; ";
        if (!win::detail::captureWindow(m_box.HANDLE()).save(QString::fromStdString(m_file)))
            problems += "cannot write " + m_file + "; ";
        testsupport::clickButton(*m_box.buttons().back());
        return win::ModalAnswer{m_box.RESULT(), {}};
    }

    std::string problems;

private:
    gui::TEXTBOXMB& m_box;
    std::string m_file;
    win::ModalAnswerer* m_previous;
};

gui::TextBoxArguments oneButton()
{
    gui::TextBoxArguments arguments;
    arguments.caption = "Tessaric";
    arguments.text = "The validity areas were written to the output file.";
    arguments.image = gui::ICONASTERISK;
    arguments.buttons[0] = 1; // OK
    return arguments;
}

gui::TextBoxArguments threeButtons()
{
    gui::TextBoxArguments arguments;
    arguments.caption = "Save changes";
    arguments.text = "The shapefile has changed since it was read.<LF>Save the changes before closing?";
    arguments.image = gui::ICONQUESTIONMARK;
    arguments.buttons[0] = 6; // Yes
    arguments.buttons[1] = 7; // No
    arguments.buttons[2] = 2; // Cancel
    return arguments;
}

gui::TextBoxArguments eightButtons()
{
    gui::TextBoxArguments arguments;
    arguments.caption = "Eight buttons";
    arguments.text
        = "Every standard caption and some of our own, right-aligned in the band: a long paragraph "
          "wraps at the width of the button row, and its continuation lines are indented.\r\n"
          "A word too long for a line: "
          "Donaudampfschifffahrtsgesellschaftskapitaenswitwenrentenversicherungsanstalts"
          "direktorenstellvertreterinnenausbildungsverordnung";
    arguments.indent = "    ";
    arguments.buttonWidth = 70;
    for (int at = 0; at < 6; ++at)
        arguments.buttons[static_cast<std::size_t>(at)] = at + 1; // OK, Cancel, Abort, Retry, Ignore, Yes
    arguments.buttons[6] = 9; // Help
    arguments.buttons[7] = std::string("Details");
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    struct Picture {
        const char* name;
        gui::TextBoxArguments (*arguments)();
        int leftButton;
    };
    const Picture pictures[] = {{"textbox_1.png", oneButton, 1}, {"textbox_3.png", threeButtons, 1},
        {"textbox_8.png", eightButtons, 1}};
    int failures = 0;
    for (const Picture& picture : pictures) {
        gui::TEXTBOXMB box(nullptr, picture.arguments());
        Photographer photographer(box, std::string(argv[1]) + "/" + picture.name);
        box.SHOW();
        if (box.RESULT() != picture.leftButton)
            photographer.problems += "the button ended it with " + std::to_string(box.RESULT()) + "; ";
        if (!photographer.problems.empty()) {
            std::fprintf(stderr, "%s: %s\n", picture.name, photographer.problems.c_str());
            ++failures;
        } else {
            std::printf("%s written\n", picture.name);
        }
        box.DESTROY();
    }
    return failures == 0 ? 0 : 1;
}
