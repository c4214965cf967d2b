// The folder dialog: a scripted choice and a cancel, where it opens, what it
// logs, a buffer too small, and Qt's dialog as it is set up and answers.
#include "temp_dir.h"
#include "win/dialogs/folder_dialog.h"
#include "win/dialogs/folder_dialog_widget.h"
#include "win/test/modal_script.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace win;
using win::test::ModalScript;

class FolderDialog : public ::testing::Test {
protected:
    FolderDialog() { fs::create_directories(m_dir.path() / "proto" / "old"); }
    std::string folder() const { return m_dir.path().string(); }
    testsupport::TempDir m_dir;
    char buffer[4096] = "untouched";
};

TEST_F(FolderDialog, AChoiceComesBackAbsoluteWithoutItsSlash)
{
    const std::string current = fs::current_path().string() + "/";
    struct Case {
        const char* name;
        std::string start;
        std::string opens;
        std::string chosen;
        std::string folder;
    };
    const Case cases[] = {
        {"an absolute folder", folder(), folder() + "/", folder() + "/proto/", folder() + "/proto"},
        {"relative to where it opens", folder() + "/proto/", folder() + "/proto/", "old",
            folder() + "/proto/old"},
        {"dot-dot resolved", folder() + "/proto", folder() + "/proto/", "old/..", folder() + "/proto"},
        {"a missing start: the current folder", folder() + "/missing", current, folder(), folder()},
        {"the root keeps its slash", "", current, "/", "/"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ModalScript script;
        script.chooseFolder(each.chosen);
        ASSERT_EQ(
            BrowseForFolderA(nullptr, "Tessaric -- Folder", each.start.c_str(), buffer, sizeof buffer), TRUE);
        EXPECT_EQ(std::string(buffer), each.folder);
        ASSERT_EQ(script.calls().size(), 1U);
        EXPECT_EQ(script.calls().front().kind, "BrowseForFolderA");
        EXPECT_EQ(script.calls().front().caption, "Tessaric -- Folder");
        EXPECT_EQ(script.calls().front().details.at("folder"), each.opens);
    }
}

TEST_F(FolderDialog, ACancelOrABufferTooSmallChangesNothing)
{
    ModalScript script;
    script.answer(0).chooseFolder(folder() + "/proto");
    EXPECT_EQ(BrowseForFolderA(nullptr, "T", folder().c_str(), buffer, sizeof buffer), FALSE);
    EXPECT_EQ(std::string(buffer), "untouched");
    char small[4] = "abc";
    EXPECT_EQ(BrowseForFolderA(nullptr, "T", folder().c_str(), small, sizeof small), FALSE);
    EXPECT_EQ(std::string(small), "abc");
    EXPECT_EQ(script.calls().size(), 2U);
}

using FolderDialogDeathTest = FolderDialog;

TEST_F(FolderDialogDeathTest, AScriptedAnswerMustNameAnExistingFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::string& wrong : {folder() + "/missing", std::string()}) {
        EXPECT_DEATH(
            {
                ModalScript script;
                script.chooseFolder(wrong);
                BrowseForFolderA(nullptr, "T", folder().c_str(), buffer, sizeof buffer);
            },
            "BrowseForFolderA.*names no folder");
    }
}

// Qt's dialog itself, as it runs where a user answers.
TEST_F(FolderDialog, QtsDialogChoosesExistingFoldersOnly)
{
    detail::FolderDialogWidget dialog("Tessaric -- Folder", folder() + "/proto/", nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Tessaric -- Folder");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder() + "/proto");

    QDialog& asDialog = dialog;
    asDialog.reject();
    EXPECT_EQ(dialog.answer().result, 0);
    dialog.selectFile(QString::fromStdString(folder() + "/proto/old"));
    asDialog.accept();
    EXPECT_EQ(dialog.answer().result, TRUE);
    EXPECT_EQ(dialog.answer().text, folder() + "/proto/old");
}

} // namespace
