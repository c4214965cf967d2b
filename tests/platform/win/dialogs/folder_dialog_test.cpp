// The folder dialog: a scripted folder, where the dialog opens, a cancel,
// and answers no user could give.
#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/dialogs/folder_dialog.h"
#include "win/test/modal_script.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace win;
using win::test::ModalScript;

class FolderDialog : public ::testing::Test {
protected:
    FolderDialog() { fs::create_directories(m_dir.path() / "logs" / "old"); }
    std::string folder(const std::string& name = {}) const
    {
        return name.empty() ? m_dir.path().string() : (m_dir.path() / name).string();
    }
    testsupport::TempDir m_dir;
};

TEST_F(FolderDialog, GivesTheChosenFolderAsAFullPath)
{
    struct Case {
        const char* name;
        std::string answer;
        std::string expected;
    };
    const Case cases[] = {
        {"relative to where it opens", "logs/old/", folder("logs/old")},
        {"absolute", folder("logs") + "/./old/..", folder("logs")},
        {"the root", "/", "/"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ModalScript script;
        script.chooseFolder(each.answer);
        char chosen[4096] = "unchanged";
        ASSERT_TRUE(ChooseFolderA(nullptr, "Tessaric -- Folder", folder().c_str(), chosen, sizeof chosen));
        EXPECT_EQ(std::string(chosen), each.expected);
        ASSERT_EQ(script.calls().size(), 1u);
        EXPECT_EQ(script.calls()[0].kind, "ChooseFolderA");
        EXPECT_EQ(script.calls()[0].caption, "Tessaric -- Folder");
        EXPECT_EQ(script.calls()[0].details.at("folder"), folder() + "/");
    }
}

TEST_F(FolderDialog, OpensInTheCurrentFolderWithoutAStartFolder)
{
    for (const char* start : {"", "/no/such/folder"}) {
        SCOPED_TRACE(start);
        ModalScript script;
        script.answer(0);
        char chosen[64] = "unchanged";
        EXPECT_FALSE(ChooseFolderA(nullptr, "Folder", start, chosen, sizeof chosen));
        EXPECT_STREQ(chosen, "unchanged");
        EXPECT_EQ(script.calls()[0].details.at("folder"), fs::current_path().string() + "/");
    }
}

TEST_F(FolderDialog, APathThatDoesNotFitIsNotGiven)
{
    ModalScript script;
    script.chooseFolder("logs");
    char chosen[8] = "x";
    EXPECT_FALSE(ChooseFolderA(nullptr, "Folder", folder().c_str(), chosen, sizeof chosen));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(chosen, "x");
}

using FolderDialogDeathTest = FolderDialog;

TEST_F(FolderDialogDeathTest, AScriptedFolderMustBeOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::ofstream(folder("file.txt")) << "x";
    for (const char* answer : {"file.txt", "missing", ""}) {
        SCOPED_TRACE(answer);
        EXPECT_DEATH(
            {
                ModalScript script;
                script.chooseFolder(answer);
                char chosen[4096];
                ChooseFolderA(nullptr, "Folder", folder().c_str(), chosen, sizeof chosen);
            },
            "ChooseFolderA.*is no folder");
    }
}

} // namespace
