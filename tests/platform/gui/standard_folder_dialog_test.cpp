// The library's folder chooser: a choice gives the folder, a cancel none;
// both go the modal road.
#include "gui/standard_folder_dialog.h"
#include "temp_dir.h"
#include "win/test/modal_script.h"

#include <gtest/gtest.h>

namespace {

using win::test::ModalScript;

TEST(StandardFolderDialog, AChoiceGivesTheFolderACancelNone)
{
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    ModalScript script;
    script.chooseFolder(folder + "/").answer(0);
    gui::STANDARDFOLDERDIALOG dialog(nullptr, "Tessaric -- Protocol folder", folder);
    EXPECT_EQ(dialog.FOLDERNAME(), "");

    EXPECT_TRUE(dialog.SHOW());
    EXPECT_EQ(dialog.FOLDERNAME(), folder);
    EXPECT_FALSE(dialog.SHOW());
    EXPECT_EQ(dialog.FOLDERNAME(), "");

    ASSERT_EQ(script.calls().size(), 2U);
    EXPECT_EQ(script.calls().front().caption, "Tessaric -- Protocol folder");
    EXPECT_EQ(script.calls().front().details.at("folder"), folder + "/");
}

} // namespace
