// PrintDlgA over Qt's print dialog.
#include "win/dialogs/print_dialog.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/dialog_parent.h"
#include "win/gdi/state/device_contexts.h"
#include "win/print/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstring>
#include <optional>
#include <sstream>

namespace win {

namespace {

using namespace detail;

constexpr const char* kCupsDriver = "CUPS";

template<size_t Size> std::string textOf(const char (&buffer)[Size])
{
    return std::string(buffer, ::strnlen(buffer, Size));
}

template<size_t Size> bool copyText(char (&buffer)[Size], const std::string& text)
{
    if (text.size() >= Size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

std::string defaultPrinter()
{
    DWORD size = 0;
    GetDefaultPrinterA(nullptr, &size);
    std::string name(size, '\0');
    GetDefaultPrinterA(name.data(), &size);
    return name.c_str();
}

// The setup the dialog starts from; none for a printer that is not there.
std::optional<PrinterSetup> startingSetup(const PRINTDLGA& request)
{
    PrinterSetup setup;
    setup.device = request.lpNames ? textOf(request.lpNames->szDevice) : std::string();
    if (setup.device.empty())
        setup.device = defaultPrinter();
    if (!PrinterExists(setup.device.c_str()))
        return std::nullopt;
    if (setup.pdf() && request.lpNames)
        setup.output = textOf(request.lpNames->szOutput);
    if (request.lpDevMode)
        setup = withSettings(setup, *request.lpDevMode);
    return setup;
}

ModalCall callOf(const PrinterSetup& setup, DWORD flags)
{
    ModalCall call;
    call.kind = "PrintDlgA";
    call.caption = (flags & PD_PRINTSETUP) ? "Print Setup" : "Print";
    call.flags = flags;
    call.details = {{"device", setup.device}, {"output", setup.output},
        {"orientation", std::to_string(setup.orientation)}, {"paper", std::to_string(setup.paperSize)},
        {"copies", std::to_string(setup.copies)}};
    // Without a user the dialog is cancelled.
    call.withoutUser.result = 0;
    return call;
}

// The setup the answer chooses on top of the one the dialog showed; none,
// with the fault, for a choice no user could make.
std::optional<PrinterSetup> chosenSetup(const ModalAnswer& answer, PrinterSetup setup, std::string& fault)
{
    std::istringstream lines(answer.text);
    std::string line;
    DEVMODEA settings;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        const SHORT number = static_cast<SHORT>(std::atoi(value.c_str()));
        if (key == "device") {
            setup.device = value;
        } else if (key == "output") {
            setup.output = value;
        } else if (key == "orientation" && number != 0) {
            settings.dmFields |= DM_ORIENTATION;
            settings.dmOrientation = number;
        } else if (key == "paper" && number != 0) {
            settings.dmFields |= DM_PAPERSIZE;
            settings.dmPaperSize = number;
        } else if (key == "copies" && number != 0) {
            settings.dmFields |= DM_COPIES;
            settings.dmCopies = number;
        }
    }
    PrinterSetup chosen = withSettings(setup, settings);
    if (!PrinterExists(chosen.device.c_str()))
        fault = "there is no printer \"" + chosen.device + "\"";
    else if (chosen.pdf() && chosen.output.empty())
        fault = "the PDF printer needs a file";
    else if (((settings.dmFields & DM_ORIENTATION) && chosen.orientation != settings.dmOrientation)
        || ((settings.dmFields & DM_PAPERSIZE) && chosen.paperSize != settings.dmPaperSize)
        || ((settings.dmFields & DM_COPIES) && chosen.copies != settings.dmCopies))
        fault = "the dialog offers no such orientation, paper or number of copies";
    if (!fault.empty())
        return std::nullopt;
    if (!chosen.pdf())
        chosen.output.clear();
    return chosen;
}

ModalAnswer showPrintDialog(const PrinterSetup& setup, const ModalCall& call, HWND owner)
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer, setup);
    QPrintDialog dialog(&printer, dialogParentOf(owner));
    dialog.setWindowTitle(QString::fromStdString(call.caption));
    QAbstractPrintDialog::PrintDialogOptions options
        = QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (!(call.flags & PD_PRINTSETUP))
        options |= QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const PrinterSetup chosen = setupOfPrinter(printer);
    return printerChoiceAnswer({chosen.device, chosen.output, static_cast<SHORT>(chosen.orientation),
        static_cast<SHORT>(chosen.paperSize), static_cast<SHORT>(chosen.copies)});
}

} // namespace

BOOL PrintDlgA(PRINTDLGA* request)
{
    if (!detail::checkGuiThread())
        return FALSE;
    commonDialogStarts();
    if (!request || request->lStructSize != sizeof(PRINTDLGA))
        return commonDialogFails(CDERR_STRUCTSIZE);
    const std::optional<PrinterSetup> start = startingSetup(*request);
    if (!start)
        return commonDialogFails(PDERR_PRINTERNOTFOUND);
    const ModalCall call = callOf(*start, request->Flags);
    const ModalAnswer answer
        = runModal(call, [&] { return showPrintDialog(*start, call, request->hwndOwner); });
    if (answer.result == 0)
        return FALSE;
    std::string fault;
    const std::optional<PrinterSetup> chosen = chosenSetup(answer, *start, fault);
    if (!chosen) {
        answerUnanswered(call, "the scripted answer is none a user could give: " + fault);
        return FALSE;
    }
    const DEVMODEA settings = settingsOf(*chosen);
    HDC dc = nullptr;
    if (request->Flags & PD_RETURNDC) {
        dc = CreateDCA(nullptr, chosen->device.c_str(), chosen->output.c_str(), &settings);
        if (!dc)
            return commonDialogFails(PDERR_CREATEICFAILURE);
    }
    if (request->lpNames) {
        PRINTERNAMESA& names = *request->lpNames;
        // A name longer than the record holds names no printer it can keep.
        if (!copyText(names.szOutput, chosen->output) || !copyText(names.szDevice, chosen->device)) {
            if (dc)
                DeleteDC(dc);
            return commonDialogFails(PDERR_PRINTERNOTFOUND);
        }
        copyText(names.szDriver, chosen->pdf() ? std::string(PDF_PRINTER_NAME) : std::string(kCupsDriver));
    }
    if (request->lpDevMode)
        *request->lpDevMode = settings;
    request->hDC = dc;
    request->nCopies = static_cast<WORD>(chosen->copies);
    return TRUE;
}

ModalAnswer printerChoiceAnswer(const PrinterChoice& choice)
{
    ModalAnswer answer;
    answer.result = 1;
    answer.text = "device=" + choice.device + "\noutput=" + choice.output
        + "\norientation=" + std::to_string(choice.orientation)
        + "\npaper=" + std::to_string(choice.paperSize) + "\ncopies=" + std::to_string(choice.copies) + "\n";
    return answer;
}

} // namespace win
