#include "dialogs/dlgeditor.h"

#include "dialogs/dialog_help.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/dlgmsg.h"
#include "dialogs/file_tool_rules.h"
#include "dialogs/opensavedialog.h"
#include "frame/funclib/folder_choice.h"
#include "frame/funclib/settings_file.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/settings_profile.h"
#include "gui/windows/window_guard.h"
#include "rt/path_parts.h"
#include "rt/strings.h"
#include "win/dialogs/file_dialogs.h"

#include <optional>
#include <string>

namespace dialogs {

namespace {

constexpr const char* kEditorHelpTopic = "a_editoreinstellung";
constexpr const char* kConfig = "Config";
constexpr const char* kEditorKey = "TextEditor";
// Programs have no extension of their own here, so the programs' filter
// shows every file too.
constexpr const char* kProgramPattern = "*";
constexpr const char* kAllPattern = "*.*";

void showError(const std::string& text)
{
    if (g_msg)
        g_msg->MELDUNGFEHLER(text);
}

} // namespace

DLGEDITOR::DLGEDITOR(gui::WINDOW& owner)
    : DLGEDITOR_QD(owner)
{
    registerMethod("EDITWEITER", [this] { EDITWEITER(); });
    registerMethod("EDITABBRECHEN", [this] { EDITABBRECHEN(); });
    registerMethod("EDITHILFE", [this] { EDITHILFE(); });
    registerMethod("BUTSUCHTEXTED", [this] { BUTSUCHTEXTED(); });
    registerMethod("BUTSUCHPROTOPATH", [this] { BUTSUCHPROTOPATH(); });
    ODCEDITTEXT.setTextValue(frame::GETINISTRING(kConfig, kEditorKey, frame::settingsFile()));
    ODCEDITPROTO.setTextValue(frame::g_dirProto);
    SPRACHE();
    ODCEDITTEXT.SETFOCUS();
    frame::FENAUFFENZENTRIEREN(*this);
}

void DLGEDITOR::SPRACHE()
{
    m_texts = applyDialogTexts(*this);
}

void DLGEDITOR::EDITWEITER()
{
    bool failed = false;
    const std::string editor = rt::AllTrim(ODCEDITTEXT.TEXTVALUE());
    if (editor.empty() || isUsableEditor(editor)) {
        frame::WRITEINISTRING(kConfig, kEditorKey, editor, frame::settingsFile());
    } else {
        showError(m_texts.text(6));
        failed = true;
    }
    if (const std::optional<std::string> folder = protocolFolder(rt::AllTrim(ODCEDITPROTO.TEXTVALUE()))) {
        frame::g_dirProto = *folder;
    } else {
        showError(m_texts.text(7));
        failed = true;
    }
    if (!failed)
        ENDDIALOG();
}

void DLGEDITOR::EDITABBRECHEN()
{
    ENDDIALOG();
}

void DLGEDITOR::EDITHILFE()
{
    showOwnersHelp(*this, kEditorHelpTopic);
}

void DLGEDITOR::BUTSUCHTEXTED()
{
    const std::string current = ODCEDITTEXT.TEXTVALUE();
    std::string folder = frame::g_root;
    std::string file = "*.*";
    if (!current.empty()) {
        const rt::FILESPEC parts(current);
        folder = parts.DRIVE() + parts.PATH();
        file = parts.FILENAME() + parts.EXTENSION();
    }
    OPENSAVEDIALOG dialog(this, folder + file, true);
    dialog.SETSTYLE(win::OFN_HIDEREADONLY);
    dialog.CAPTION(frame::g_title + " -- " + m_texts.text(2));
    dialog.SETFILTER({kProgramPattern, kAllPattern}, {m_texts.text(4), m_texts.text(5)}, 1);
    dialog.INITIALDIRECTORY(folder);
    // The file dialog pumps events; the dialog may go meanwhile.
    const gui::WindowGuard<DLGEDITOR> self(*this);
    dialog.SHOW();
    if (!self)
        return;
    const std::string chosen = dialog.FILENAME();
    if (!chosen.empty())
        ODCEDITTEXT.setTextValue(rt::FILESPEC(chosen).FULLPATH());
}

void DLGEDITOR::BUTSUCHPROTOPATH()
{
    const gui::WindowGuard<DLGEDITOR> self(*this);
    const std::string chosen
        = frame::chooseFolder(this, frame::g_title + " -- " + m_texts.text(3), ODCEDITPROTO.TEXTVALUE());
    if (self && !chosen.empty())
        ODCEDITPROTO.setTextValue(chosen);
}

void DLGEDITOR::CLOSE(gui::EVENT& event)
{
    m_texts = frame::NumberedTexts();
    DLGEDITOR_QD::CLOSE(event);
}

} // namespace dialogs
