// The file-tools dialog: what it accepts as the program that shows the
// protocol and as the protocol folder, how accepting judges the two apart,
// the browse dialogs, cancel and help.
#include "click_button.h"
#include "dialog_places.h"
#include "dialogs/dlgeditor.h"
#include "dialogs/dlgmsg.h"
#include "dialogs/file_tool_rules.h"
#include "frame/funclib/settings_file.h"
#include "frame/settings_profile.h"
#include "gui/windows/app_window.h"
#include "gui/windows/help_display.h"
#include "pump_until.h"
#include "shipped_languages.h"
#include "temp_dir.h"
#include "win/controls/standard_controls.h"
#include "win/system/html_help.h"
#include "win/system/sound.h"
#include "win/system/system_metrics.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

using dialogs::DLGEDITOR;

class FileTools : public testsupport::ShippedLanguagesTest {
protected:
    void SetUp() override
    {
        ShippedLanguagesTest::SetUp();
        frame::g_title = "Tessaric";
        frame::g_root = home.path().string() + "/";
        fs::create_directory(home.path() / "UserData");
        fs::create_directory(home.path() / "protocols");
        frame::g_dirProto = frame::g_root + "UserData/";
        makeFile("editor", fs::perms::owner_all);
        makeFile("notes.txt", fs::perms::owner_read | fs::perms::owner_write);
        makeFile("ed*it", fs::perms::owner_all);
        owner = std::make_unique<gui::TOPAPPWINDOW>();
        win::MoveWindow(owner->HANDLE(), 100, 80, 700, 500, win::TRUE);
        messages = std::make_unique<dialogs::DLGMSG>();
        dialogs::g_msg = messages.get();
    }
    void TearDown() override
    {
        messages.reset();
        owner.reset();
        ShippedLanguagesTest::TearDown();
    }

    void makeFile(const std::string& name, fs::perms permissions) const
    {
        std::ofstream(home.path() / name) << "#!/bin/sh\n";
        fs::permissions(home.path() / name, permissions);
    }
    std::string path(const std::string& name) const { return (home.path() / name).string(); }
    static std::string storedEditor()
    {
        return frame::GETINISTRING("Config", "TextEditor", frame::settingsFile());
    }

    testsupport::TempDir home;
    std::unique_ptr<gui::TOPAPPWINDOW> owner;
    std::unique_ptr<dialogs::DLGMSG> messages;
    win::test::SoundRecorder sounds;
};

TEST_F(FileTools, AnEditorIsAnExecutableFileNamedWithoutWildcards)
{
    struct Case {
        std::string editor;
        bool usable;
    };
    const Case cases[] = {
        {path("editor"), true},
        {"sh", true}, // found on PATH, as the protocol's viewer is started
        {path("notes.txt"), false}, // not executable
        {path("missing"), false},
        {path("ed*it"), false}, // a file of that very name counts for nothing
        {path("ed?it"), false},
        {path("e*"), false},
        {frame::g_root, false}, // a folder
        {"no-such-program-anywhere", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::isUsableEditor(c.editor), c.usable) << c.editor;
}

TEST_F(FileTools, AProtocolFolderExistsAndEndsInASlash)
{
    struct Case {
        std::string folder;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {path("protocols"), path("protocols") + "/"},
        {path("protocols") + "/", path("protocols") + "/"},
        {"", std::nullopt},
        {path("missing"), std::nullopt},
        {path("notes.txt"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::protocolFolder(c.folder), c.stored) << c.folder;
}

TEST_F(FileTools, OpensWithTheStoredEditorAndFolderCentredOverItsOwner)
{
    frame::WRITEINISTRING("Config", "TextEditor", path("editor"), frame::settingsFile());
    for (const char* language : {"eng", "ger"}) {
        frame::g_language = language;
        const DLGEDITOR dialog(*owner);
        EXPECT_EQ(dialog.CAPTION(), frame::GETSPRACHFILETEXT("DLGEDITOR").text(1));
        EXPECT_EQ(dialog.ODCEDITTEXT.TEXTVALUE(), path("editor"));
        EXPECT_EQ(dialog.ODCEDITPROTO.TEXTVALUE(), frame::g_root + "UserData/");
    }
    EXPECT_EQ(DLGEDITOR(*owner).OCCBUTSUCHTEXTED.CAPTION(), "Suchen");

    frame::g_language = "eng";
    const DLGEDITOR dialog(*owner);
    EXPECT_EQ(dialog.OCCBUTSUCHTEXTED.CAPTION(), "Browse");
    testsupport::expectCentredOverOwner(dialog, *owner, win::GetSystemMetrics(win::SM_CYCAPTION));
    EXPECT_TRUE(testsupport::focusReachesWhenShown(*owner, dialog, dialog.ODCEDITTEXT));
}

// Accepting judges the editor and the folder apart: each that passes takes
// effect, a failure shows its error, and only when both pass does the
// dialog end.
TEST_F(FileTools, AcceptingTakesWhatPassesAndStaysOpenOnAFailure)
{
    const frame::NumberedTexts texts = frame::GETSPRACHFILETEXT("DLGEDITOR");
    const std::string before = "/before/";
    struct Case {
        const char* what;
        std::string editor;
        std::string folder;
        std::string storedEditor; // "?" when left as it was
        std::string dirProto;
        std::string error; // the last error shown, "" for none
    };
    const Case cases[] = {
        {"both pass", "  " + path("editor") + " ", path("protocols"), path("editor"), path("protocols") + "/",
            ""},
        {"no editor of the user's own", "", path("protocols") + "/", "", path("protocols") + "/", ""},
        {"a wrong editor, a valid folder", path("notes.txt"), path("protocols"), "?", path("protocols") + "/",
            texts.text(6)},
        {"a valid editor, a wrong folder", path("editor"), path("missing"), path("editor"), before,
            texts.text(7)},
        {"a valid editor, an empty folder", path("editor"), "  ", path("editor"), before, texts.text(7)},
        {"both wrong", path("e*"), path("missing"), "?", before, texts.text(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame::WRITEINISTRING("Config", "TextEditor", "?", frame::settingsFile());
        frame::g_dirProto = before;
        messages->STATUSFEHLER(false);
        messages->HIDEFEHLER();
        DLGEDITOR dialog(*owner);
        win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
        dialog.ODCEDITTEXT.setTextValue(c.editor);
        dialog.ODCEDITPROTO.setTextValue(c.folder);

        testsupport::clickButton(dialog.OCCEDITWEITER);

        EXPECT_EQ(storedEditor(), c.storedEditor);
        EXPECT_EQ(frame::g_dirProto, c.dirProto);
        EXPECT_EQ(messages->STATUSFEHLER(), !c.error.empty());
        EXPECT_EQ(messages->errorBox()->ISVISIBLE(), !c.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(messages->GETFEHLER(), c.error);
        }
        EXPECT_EQ(dialog.ISVISIBLE(), !c.error.empty()) << "open after a failure, ended when both pass";
        EXPECT_EQ(dialog.ODCEDITTEXT.TEXTVALUE(), c.editor) << "the fields as the user left them";
        EXPECT_EQ(dialog.ODCEDITPROTO.TEXTVALUE(), c.folder);
    }
}

TEST_F(FileTools, CancelChangesNothing)
{
    frame::WRITEINISTRING("Config", "TextEditor", path("editor"), frame::settingsFile());
    DLGEDITOR dialog(*owner);
    win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
    dialog.ODCEDITTEXT.setTextValue("");
    dialog.ODCEDITPROTO.setTextValue(path("protocols"));
    testsupport::clickButton(dialog.OCCEDITABBRECHEN);
    EXPECT_FALSE(dialog.ISVISIBLE());
    EXPECT_EQ(storedEditor(), path("editor"));
    EXPECT_EQ(frame::g_dirProto, frame::g_root + "UserData/");
}

TEST_F(FileTools, BrowsingForTheEditorStartsAtTheFieldsFileOrInTheUserFolder)
{
    struct Case {
        const char* what;
        std::string field;
        std::string folder; // where the dialog opens
        std::string file;
    };
    const Case cases[] = {
        {"an empty field", "", frame::g_root, "*.*"},
        {"a program in the field", path("protocols") + "/My Editor.sh", path("protocols") + "/",
            "My Editor.sh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DLGEDITOR dialog(*owner);
        dialog.ODCEDITTEXT.setTextValue(c.field);
        win::test::ModalScript script;
        script.chooseFiles({path("editor")}).answer(0);

        testsupport::clickButton(dialog.OCCBUTSUCHTEXTED);
        EXPECT_EQ(dialog.ODCEDITTEXT.TEXTVALUE(), path("editor"));
        testsupport::clickButton(dialog.OCCBUTSUCHTEXTED);
        EXPECT_EQ(dialog.ODCEDITTEXT.TEXTVALUE(), path("editor")) << "a cancel changes nothing";

        ASSERT_EQ(script.calls().size(), 2u);
        const win::ModalCall& call = script.calls().front();
        EXPECT_EQ(call.kind, "GetOpenFileNameA");
        EXPECT_EQ(call.caption, "Tessaric -- Program for showing text files");
        EXPECT_EQ(call.details.at("folder"), c.folder);
        EXPECT_EQ(call.details.at("file"), c.file);
        EXPECT_EQ(call.details.at("filters"), "Programs|*|All files|*.*");
        EXPECT_EQ(storedEditor(), "") << "nothing is saved before the user accepts";
    }
}

TEST_F(FileTools, ChoosingTheFolderPutsItWithASlashIntoTheField)
{
    DLGEDITOR dialog(*owner);
    win::test::ModalScript script;
    script.chooseFolder(path("protocols")).answer(0);

    testsupport::clickButton(dialog.OCCBUTSUCHPROTOPATH);
    EXPECT_EQ(dialog.ODCEDITPROTO.TEXTVALUE(), path("protocols") + "/");
    testsupport::clickButton(dialog.OCCBUTSUCHPROTOPATH);
    EXPECT_EQ(dialog.ODCEDITPROTO.TEXTVALUE(), path("protocols") + "/") << "a cancel changes nothing";

    ASSERT_EQ(script.calls().size(), 2u);
    EXPECT_EQ(script.calls()[0].caption, "Tessaric -- Folder of the protocol file");
    EXPECT_EQ(script.calls()[0].details.at("folder"), frame::g_root + "UserData/");
    EXPECT_EQ(script.calls()[1].details.at("folder"), path("protocols") + "/");
    EXPECT_EQ(frame::g_dirProto, frame::g_root + "UserData/") << "nothing is taken before the user accepts";
}

TEST_F(FileTools, HelpShowsTheTopicInTheOwnersHelp)
{
    owner->setHelpDisplay(std::make_unique<gui::HELPDISPLAY>("tessaric_e.chm", owner.get()));
    owner->HELPDISPLAY()->ENABLEHTMLHELP(true);
    const DLGEDITOR dialog(*owner);
    win::test::HelpRecorder help;
    testsupport::clickButton(dialog.OCCEDITHILFE);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].command, win::HH_ALINK_LOOKUP);
    EXPECT_EQ(help.calls()[0].topic, "a_editoreinstellung");
}

} // namespace
