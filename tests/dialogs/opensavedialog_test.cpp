#include "dialogs/opensavedialog.h"
#include "temp_dir.h"
#include "win/dialogs/file_dialogs.h"
#include "win/dialogs/message_box.h"
#include "win/test/modal_script.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dialogs::OPENSAVEDIALOG;
using win::test::ModalScript;

class OpenSaveDialog : public ::testing::Test {
protected:
    OpenSaveDialog()
    {
        for (const char* name : {"a.gsb", "b.gsb"})
            std::ofstream(m_dir.path() / name) << "x";
    }
    std::string folder() const { return m_dir.path().string() + "/"; }
    std::string path(const std::string& name) const { return folder() + name; }

    // The configuration every user of the dialog makes.
    void configure(OPENSAVEDIALOG& dialog, const std::string& pattern) const
    {
        dialog.CAPTION("Tessaric -- Choose");
        dialog.SETFILTER({pattern, "*.*"}, {"NTv2 files", "All files"}, 1);
        dialog.INITIALDIRECTORY(folder());
    }

    testsupport::TempDir m_dir;
};

TEST_F(OpenSaveDialog, FlagsOfOpenAndSaveDialogsAndTheirStyles)
{
    struct Style {
        win::DWORD bits;
        bool on;
    };
    struct Case {
        const char* description;
        bool open;
        std::vector<Style> styles;
        win::DWORD flags;
    };
    const Case cases[] = {
        {"open", true, {}, 0x881800},
        {"save", false, {}, 0x880804},
        {"open, read-only box hidden", true, {{4, true}}, 0x881804},
        {"save, no help, overwrite question", false, {{4, true}, {0x10, false}, {2, true}}, 0x880806},
        {"open with multiple selection", true, {{0x200, true}}, 0x881A00},
        {"a style switched off again", true, {{0x200, true}, {0x200, false}, {0x800, false}}, 0x881000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        OPENSAVEDIALOG dialog(nullptr, "", each.open);
        for (const Style& style : each.styles)
            dialog.SETSTYLE(style.bits, style.on);
        EXPECT_EQ(dialog.FLAGS(), each.flags);

        ModalScript script;
        script.answer(0);
        EXPECT_FALSE(dialog.SHOW());
        ASSERT_EQ(script.calls().size(), 1U);
        EXPECT_EQ(script.calls().front().kind, each.open ? "GetOpenFileNameA" : "GetSaveFileNameA");
        EXPECT_EQ(script.calls().front().flags, each.flags);
        EXPECT_EQ(dialog.FLAGS(), each.flags);
    }
}

TEST_F(OpenSaveDialog, AnOpenDialogAsTheDataWindowRunsIt)
{
    OPENSAVEDIALOG dialog(nullptr, folder() + "*.gsb");
    dialog.SETSTYLE(win::OFN_HIDEREADONLY, true);
    configure(dialog, "*.gsb");
    EXPECT_EQ(dialog.FILENAME(), folder() + "*.gsb");
    ModalScript script;
    script.chooseFiles({"b.gsb"}, 2);

    EXPECT_TRUE(dialog.SHOW());

    EXPECT_EQ(dialog.FILENAME(), path("b.gsb"));
    EXPECT_EQ(dialog.FILENAMES(), std::vector<std::string>{path("b.gsb")});
    EXPECT_EQ(dialog.FILTERINDEX(), 2);
    ASSERT_EQ(script.calls().size(), 1U);
    const win::ModalCall& call = script.calls().front();
    EXPECT_EQ(call.caption, "Tessaric -- Choose");
    EXPECT_EQ(call.details.at("filters"), "NTv2 files|*.gsb|All files|*.*");
    EXPECT_EQ(call.details.at("filter"), "1");
    EXPECT_EQ(call.details.at("folder"), folder());
    EXPECT_EQ(call.details.at("file"), "*.gsb");
}

TEST_F(OpenSaveDialog, ACancelEmptiesTheName)
{
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        OPENSAVEDIALOG dialog(nullptr, path("Tessaric.gsb"), open);
        configure(dialog, "*.gsb");
        ModalScript script;
        script.answer(0);
        EXPECT_FALSE(dialog.SHOW());
        EXPECT_EQ(dialog.FILENAME(), "");
        EXPECT_TRUE(dialog.FILENAMES().empty());
    }
}

TEST_F(OpenSaveDialog, AnOpenDialogRefusesAMissingFileAndASaveDialogTakesANewOne)
{
    OPENSAVEDIALOG open(nullptr, folder() + "*.gsb");
    configure(open, "*.gsb");
    ModalScript script;
    script.chooseFiles({"missing.gsb"}).answer(win::IDOK).answer(0);
    EXPECT_FALSE(open.SHOW());
    ASSERT_EQ(script.calls().size(), 3U);
    EXPECT_EQ(script.calls()[1].kind, "MessageBoxA");

    OPENSAVEDIALOG save(nullptr, path("Tessaric.gsb"), false);
    configure(save, "*.gsb");
    script.chooseFiles({"new.gsb"});
    EXPECT_TRUE(save.SHOW());
    EXPECT_EQ(save.FILENAME(), path("new.gsb"));
}

TEST_F(OpenSaveDialog, AMultipleSelectionBecomesFullPaths)
{
    struct Case {
        const char* description;
        std::vector<std::string> chosen;
        std::vector<std::string> paths;
        std::string name; // FILENAME
    };
    const Case cases[] = {
        {"two files in buffer order", {"b.gsb", "a.gsb"}, {path("b.gsb"), path("a.gsb")}, ""},
        {"one file is one path", {"a.gsb"}, {path("a.gsb")}, path("a.gsb")},
        {"the root folder gives one slash", {"/x.gsb", "/y.gsb"}, {"/x.gsb", "/y.gsb"}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        OPENSAVEDIALOG dialog(nullptr, folder() + "*.gsb");
        configure(dialog, "*.gsb");
        dialog.SETSTYLE(win::OFN_ALLOWMULTISELECT, true);
        // Files that need not exist: the root's files are made up.
        dialog.SETSTYLE(win::OFN_FILEMUSTEXIST | win::OFN_PATHMUSTEXIST, false);
        ModalScript script;
        script.chooseFiles(each.chosen);
        EXPECT_TRUE(dialog.SHOW());
        EXPECT_EQ(dialog.FILENAMES(), each.paths);
        EXPECT_EQ(dialog.FILENAME(), each.name);
    }
}

TEST_F(OpenSaveDialog, AChoiceLongerThanTheBufferFails)
{
    // A new file whose path needs 4096 bytes and its zero byte.
    const std::string name(OPENSAVEDIALOG::kNameBufferSize - folder().size(), 'n');
    OPENSAVEDIALOG dialog(nullptr, path("Tessaric.gsb"), false);
    configure(dialog, "*.gsb");
    dialog.SETSTYLE(win::OFN_PATHMUSTEXIST, false);
    ModalScript script;
    script.chooseFiles({name});
    EXPECT_FALSE(dialog.SHOW());
    EXPECT_EQ(dialog.FILENAME(), "");
}

TEST_F(OpenSaveDialog, AnInitialNameLongerThanTheBufferIsCut)
{
    const std::string initial = path(std::string(5000, 'n'));
    OPENSAVEDIALOG dialog(nullptr, initial, false);
    configure(dialog, "*.gsb");
    ModalScript script;
    script.answer(0);
    EXPECT_FALSE(dialog.SHOW());
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().details.at("file").size(),
        OPENSAVEDIALOG::kNameBufferSize - 1 - folder().size());
}

} // namespace
