// The data window's commands on its panes: saving the result text, showing
// the protocol file in the user's editor, and printing them.
#include "dialogs/dlgmsg.h"
#include "dialogs/opensavedialog.h"
#include "frame/funclib/settings_file.h"
#include "frame/globals.h"
#include "frame/settings_profile.h"
#include "frame/shell_services.h"
#include "insertion/busy_phase.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/protocol_file.h"
#include "insertion/window_texts.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "views/prnergebnis.h"
#include "win/dialogs/file_dialogs.h"
#include "win/shell/text_editor.h"

#include <filesystem>

namespace insertion {

namespace {

constexpr int kNoProtocol = 30;
constexpr int kNothingYet = 31;
constexpr int kSaveCaption = 32;
constexpr int kTextFilesName = 33;
constexpr int kNotWritten = 34;
constexpr int kSaved = 35;
constexpr int kPrinted = 36;
constexpr int kNotPrinted = 37;

constexpr const char* kProposedResult = "Tessaric.txt";

} // namespace

bool DTACALCPOLY::resultToHandOn() const
{
    if (!ODCMLEDATANTV2.TEXTVALUE().empty() || !ODCMLEDATASHAPE.TEXTVALUE().empty())
        return true;
    if (dialogs::g_msg)
        dialogs::g_msg->MELDUNGHINWEIS(text(kNothingYet));
    return false;
}

void DTACALCPOLY::BUTSAVEERG()
{
    if (frame::g_busy)
        return;
    const StillOpen open(*this);
    if (!resultToHandOn())
        return;
    dialogs::OPENSAVEDIALOG dialog(this, frame::g_dirResult + kProposedResult, false);
    dialog.SETSTYLE(win::OFN_HIDEREADONLY, true);
    dialog.SETSTYLE(win::OFN_SHOWHELP, false);
    dialog.SETSTYLE(win::OFN_OVERWRITEPROMPT, true);
    dialog.CAPTION(dialogCaption(text(kSaveCaption)));
    dialog.SETFILTER({"*.txt", "*.*"}, {text(kTextFilesName), text(kAllFilesName)}, 1);
    dialog.INITIALDIRECTORY(frame::g_dirResult);
    dialog.SHOW();
    const std::string chosen = dialog.FILENAME();
    if (!open || chosen.empty())
        return;

    const std::string path = rt::FullPath(chosen);
    // The folder is kept also when the file is refused.
    frame::g_dirResult = rt::SplitPath(path).folder;
    if (takenElsewhere(path, nullptr)) {
        reportError(text(kTakenElsewhere));
    } else if (!rt::FWriteAccess(path)) {
        reportError(rt::FErrorMessage(path));
    } else {
        const std::string paragraph = std::string(kCrLf) + std::string(kCrLf);
        const std::string result = ODCMLEDATANTV2.TEXTVALUE() + paragraph + ODCMLEDATASHAPE.TEXTVALUE()
            + paragraph + ODCMLEDATAPOLY.TEXTVALUE();
        // Written beside the file and then put in its place: a write that
        // fails leaves the file as it was.
        if (!rt::FReplace(path, result))
            reportError(text(kNotWritten));
        else if (dialogs::g_msg)
            dialogs::g_msg->MELDUNGERFOLG(text(kSaved));
    }
    OCCBUTSAVEERG.SETFOCUS();
}

void DTACALCPOLY::BUTEDITPROTODATEI()
{
    if (frame::g_busy)
        return;
    const std::string protocol = protocolPath();
    std::error_code ignored;
    // The editor named in the settings at this moment, else the user's.
    if (!std::filesystem::is_regular_file(protocol, ignored)
        || !win::OpenTextFile(protocol, frame::GETINISTRING("Config", "TextEditor", frame::settingsFile())))
        reportError(text(kNoProtocol));
}

void DTACALCPOLY::BUTDRUCKERG()
{
    if (frame::g_busy)
        return;
    const StillOpen open(*this);
    if (!resultToHandOn())
        return;
    if (!frame::g_shell || !frame::g_shell->PRODRUCKEREINSTELLEN(true) || !open)
        return;
    // Success is told only when the job really printed.
    const bool printed = views::printResultPanes();
    if (!open)
        return;
    if (!printed)
        reportError(text(kNotPrinted));
    else if (dialogs::g_msg)
        dialogs::g_msg->MELDUNGERFOLG(text(kPrinted), "");
    OCCBUTDRUCKERG.SETFOCUS();
}

} // namespace insertion
