#include "views/dlgfenout.h"

#include "dialogs/dlgmsg.h"
#include "frame/funclib/folder_choice.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/shell_services.h"
#include "gui/windows/help_display.h"
#include "pictures/window_pictures.h"
#include "views/printable_view.h"
#include "views/printout_page.h"
#include "views/prnfenster.h"
#include "views/prngraphik.h"
#include "win/message/message_loop.h"
#include "win/message/sleep.h"
#include "win/print/printer_dc.h"
#include "win/window.h"

#include <filesystem>
#include <optional>

namespace views {

namespace {

constexpr const char* kShellFileStem = "tsq_MainWin";
// The register's id of a window that prints as a picture whatever its row says.
constexpr int kPictureOnlyId = 3;
// The rows' layout in pixels of the client area.
constexpr int32_t kRowHeight = 18;
constexpr int32_t kRowStep = kRowHeight + 1;
constexpr int32_t kMargin = 5;
constexpr int32_t kFormatGap = 5;
constexpr win::DWORD kPauseAfterRow = 250;

// Shell texts of printing.
constexpr int kShellError = 1;
constexpr int kShellPrinted = 17;
// The dialog's texts.
constexpr int kCaption = 1;
constexpr int kGifCaption = 2;
constexpr int kBmpCaption = 3;
constexpr int kFolderTitle = 4;
constexpr int kShellRowSuffix = 5;
constexpr int kNotSaved = 6;

std::shared_ptr<gui::FONT> listFont()
{
    auto font = std::make_shared<gui::FONT>(gui::FONTANY, 8, "Microsoft Sans Serif");
    font->setBold(true);
    return font;
}

// The file of an action's `job`th print job (from 1) on the PDF printer,
// whose every job would otherwise write the one file of its set-up: the
// first writes `chosen`, the later ones write beside it, numbered before
// the extension ("windows.pdf", "windows-2.pdf", "windows-3.pdf").
std::string numberedOutputFile(const std::string& chosen, int job)
{
    if (job <= 1)
        return chosen;
    std::filesystem::path file(chosen);
    file.replace_filename(file.stem().string() + "-" + std::to_string(job) + file.extension().string());
    return file.string();
}

// Prints the window as its row says, into `outputFile` when one is given:
// true when the job printed, false when it could not; nothing for a row
// that prints nothing. A drawing row whose window cannot draw on a printer
// prints its picture.
std::optional<bool> printWindow(gui::WINDOW& window, int outputType, const std::string& outputFile)
{
    const auto print = [&outputFile](gui::PRINTER&& printout) {
        printout.setOutputFile(outputFile);
        const bool printed = printout.ISVALID() && printout.START();
        printout.DESTROY();
        return printed;
    };
    if (outputType == DLGFENOUT::kPrintDrawing && dynamic_cast<PrintableView*>(&window))
        return print(PRNGRAPHIK(window));
    if (outputType == DLGFENOUT::kPrintDrawing || outputType == DLGFENOUT::kPrintPicture)
        return print(PRNFENSTER(window));
    return std::nullopt;
}

} // namespace

DLGFENOUT::DLGFENOUT(gui::WINDOW& owner, Mode mode)
    : DLGFENOUT_QD(owner)
    , m_mode(mode)
{
    registerMethod("SELECTWEITER", [this] { SELECTWEITER(); });
    registerMethod("SELECTHILFE", [this] { SELECTHILFE(); });
    registerMethod("SELECTABBRECHEN", [this] { SELECTABBRECHEN(); });
    SPRACHE();
    FORMATFENOUT();
    if (!m_checkBoxes.empty())
        m_checkBoxes.front()->SETFOCUS();
    frame::FENAUFFENZENTRIEREN(*this);
}

void DLGFENOUT::SPRACHE()
{
    std::vector<gui::WINDOW*> controls;
    const std::vector<frame::ControlTexts> rows = frame::GETSPRACHFILECONTROL(*this, controls);
    m_texts = frame::GETSPRACHFILETEXT(*this);
    setCaption(m_texts.text(kCaption));
    frame::applyControlTexts(controls, rows);
}

void DLGFENOUT::addRows()
{
    m_rows.clear();
    if (!frame::g_shell)
        return;
    gui::WINDOW& shell = frame::g_shell->window();
    m_rows.push_back({frame::g_title + " " + frame::g_version + " " + m_texts.text(kShellRowSuffix),
        gui::WindowGuard(shell), kShellFileStem, kPrintPicture});
    for (size_t n = 1; n <= frame::g_shell->WINCOUNT(); ++n) {
        gui::WINDOW* window = nullptr;
        int id = 0;
        std::string stem;
        int type = 0;
        if (!frame::g_shell->WININDEX(n, &window, nullptr, &id, &stem, &type) || !window
            || !window->ISVISIBLE())
            continue;
        if (m_mode == kPrint && id == kPictureOnlyId)
            type = kPrintPicture;
        m_rows.push_back({window->CAPTION(), gui::WindowGuard(*window), stem, type});
    }
}

void DLGFENOUT::makeRoom(int32_t extra)
{
    // The buttons keep their distance from the lower edge: the room is
    // above them.
    std::vector<std::pair<gui::PUSHBUTTON*, gui::POINT>> buttons;
    for (gui::PUSHBUTTON* button : {m_help.get(), m_cancel.get(), m_output.get()})
        buttons.emplace_back(button, button->ORIGIN());
    gui::DIMENSION size = SIZE();
    size.height += extra;
    setSize(size);
    for (const auto& [button, origin] : buttons)
        button->setOrigin(origin);
}

void DLGFENOUT::FORMATFENOUT()
{
    addRows();
    const auto rows = static_cast<int32_t>(m_rows.size());
    makeRoom(m_mode == kPrint ? rows * kRowStep - 1 : rows * kRowStep + 42);

    const std::shared_ptr<gui::FONT> font = listFont();
    const gui::DIMENSION client = CANVASAREA().size;
    const int32_t width = client.width - 2 * kMargin;
    // The library's origin of a control whose upper edge lies `top` pixels
    // below the client area's.
    const auto placeAt = [&client](int32_t top) {
        return gui::POINT{kMargin, client.height - top - kRowHeight};
    };

    for (int32_t row = 0; row < rows; ++row) {
        auto box = std::make_unique<gui::CHECKBOX>(*this, kFirstRowId + row, placeAt(row * kRowStep + 1),
            gui::DIMENSION{width, kRowHeight}, m_rows[static_cast<size_t>(row)].caption);
        box->setFont(font);
        box->SHOW();
        m_checkBoxes.push_back(std::move(box));
    }
    if (rows == 1)
        m_checkBoxes.front()->setChecked(true);

    if (m_mode == kSave) {
        const int32_t top = rows * kRowStep + 1 + kFormatGap;
        m_formatButtons.push_back(std::make_unique<gui::RADIOBUTTON>(*this, kGifId, placeAt(top),
            gui::DIMENSION{width, kRowHeight}, m_texts.text(kGifCaption), win::WS_GROUP));
        m_formatButtons.push_back(std::make_unique<gui::RADIOBUTTON>(*this, kBmpId, placeAt(top + kRowStep),
            gui::DIMENSION{width, kRowHeight}, m_texts.text(kBmpCaption)));
        m_formatGroup = std::make_unique<gui::RADIOBUTTONGROUP>(
            *this, kFormatGroupId, gui::POINT{0, 0}, gui::DIMENSION{0, 0});
        for (const std::unique_ptr<gui::RADIOBUTTON>& button : m_formatButtons) {
            button->setFont(font);
            button->SHOW();
            m_formatGroup->addButton(*button);
        }
        m_formatGroup->setValue(0);
    }
}

bool DLGFENOUT::anyMarked() const
{
    for (const std::unique_ptr<gui::CHECKBOX>& box : m_checkBoxes) {
        if (box->CHECKED())
            return true;
    }
    return false;
}

bool DLGFENOUT::hideForOutput()
{
    const gui::WindowGuard<DLGFENOUT> self(*this);
    HIDE();
    win::ProcessPendingEvents();
    return static_cast<bool>(self);
}

void DLGFENOUT::SELECTWEITER()
{
    if (!anyMarked()) {
        ENDDIALOG(1);
        return;
    }
    // The printer set-up, the folder dialog and the pauses pump events: the
    // dialog may go meanwhile.
    const gui::WindowGuard<DLGFENOUT> self(*this);
    if (m_mode == kPrint) {
        if (!hideForOutput())
            return;
        const bool setUp = frame::g_shell && frame::g_shell->PRODRUCKEREINSTELLEN(true);
        if (!self)
            return;
        if (setUp)
            printMarkedRows();
    } else {
        const std::string folder = GETFOLDER();
        if (!self || !hideForOutput())
            return;
        if (!folder.empty())
            saveMarkedRows(folder, gifButton()->PRESSED());
    }
    if (self)
        ENDDIALOG(1);
}

gui::WINDOW* DLGFENOUT::raiseRowWindow(size_t row)
{
    const gui::WindowGuard<DLGFENOUT> self(*this);
    if (gui::WINDOW* window = m_rows[row].window.get()) {
        window->TOTOP();
        win::ProcessPendingEvents();
        if (!self)
            return nullptr;
    }
    // The window may have closed or hidden meanwhile.
    gui::WINDOW* window = m_rows[row].window.get();
    return window && window->HANDLE() && window->ISVISIBLE() ? window : nullptr;
}

void DLGFENOUT::printMarkedRows()
{
    const gui::WindowGuard<DLGFENOUT> self(*this);
    const gui::PRINTINGDEVICE* device = printerInUse();
    const std::string chosenFile
        = device && device->DEVICE() == win::PDF_PRINTER_NAME ? device->PORT() : std::string();
    int jobs = 0;
    bool printed = false;
    bool failed = false;
    for (size_t row = 0; row < m_rows.size() && !failed; ++row) {
        if (checkBox(row).CHECKED()) {
            gui::WINDOW* window = raiseRowWindow(row);
            if (!self)
                return;
            if (window) {
                const std::string outputFile
                    = chosenFile.empty() ? "" : numberedOutputFile(chosenFile, jobs + 1);
                if (const std::optional<bool> done
                    = printWindow(*window, m_rows[row].outputType, outputFile)) {
                    ++jobs;
                    printed = printed || *done;
                    failed = !*done;
                }
            }
        }
        if (!failed)
            win::Sleep(kPauseAfterRow);
        if (!self)
            return;
    }
    if (!frame::g_shell || !dialogs::g_msg)
        return;
    if (printed && !failed)
        dialogs::g_msg->MELDUNGERFOLG(frame::g_shell->texts().text(kShellPrinted));
    else
        dialogs::g_msg->MELDUNGFEHLER(frame::g_shell->texts().text(kShellError));
}

void DLGFENOUT::saveMarkedRows(const std::string& folder, bool gif)
{
    const gui::WindowGuard<DLGFENOUT> self(*this);
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (!checkBox(row).CHECKED())
            continue;
        gui::WINDOW* window = raiseRowWindow(row);
        if (!self)
            return;
        if (!window)
            continue;
        const std::string file = folder + m_rows[row].fileStem + (gif ? ".gif" : ".bmp");
        const bool saved
            = gif ? pictures::SAVEWIN2GIF(*window, file, true) : pictures::SAVEWIN2BMP(*window, file, true);
        if (!saved && dialogs::g_msg)
            dialogs::g_msg->MELDUNGFEHLER(m_texts.text(kNotSaved) + " " + file);
    }
}

std::string DLGFENOUT::GETFOLDER()
{
    const std::string folder
        = frame::chooseFolder(this, frame::g_title + " -- " + m_texts.text(kFolderTitle), frame::g_dirBmp);
    if (!folder.empty())
        frame::g_dirBmp = folder;
    return folder;
}

void DLGFENOUT::SELECTHILFE()
{
    gui::WINDOW* shell = frame::g_shell ? &frame::g_shell->window() : nullptr;
    if (shell && shell->HELPDISPLAY())
        shell->HELPDISPLAY()->SHOW(m_mode == kPrint ? "a_auswahldrucken" : "a_auswahlspeichern", gui::ALINK);
}

void DLGFENOUT::SELECTABBRECHEN()
{
    ENDDIALOG(0);
}

void DLGFENOUT::CLOSE(gui::EVENT& event)
{
    m_formatGroup.reset();
    m_formatButtons.clear();
    m_checkBoxes.clear();
    m_rows.clear();
    m_texts = frame::NumberedTexts();
    DLGFENOUT_QD::CLOSE(event);
}

} // namespace views
