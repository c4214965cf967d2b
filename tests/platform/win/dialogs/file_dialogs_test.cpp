#include "temp_dir.h"
#include "win/dialogs/file_dialog_widget.h"
#include "win/dialogs/file_dialogs.h"
#include "win/dialogs/message_box.h"
#include "win/test/modal_script.h"

#include <QRegularExpression>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace file_dialogs_test {

namespace fs = std::filesystem;
using namespace win;
using win::test::ModalScript;

// The flags a program that asks for the explorer style, a resizable frame
// and existing paths gives an open dialog, hook and hidden read-only box
// included.
constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST
    | OFN_HIDEREADONLY | OFN_ENABLEHOOK;
constexpr DWORD kSaveFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY
    | OFN_OVERWRITEPROMPT | OFN_ENABLEHOOK;
constexpr char kFilters[] = "NTv2 (*.gsb)\0*.gsb\0All files\0*.*\0";

// A request record with its own name buffer.
struct Request {
    std::vector<char> buffer;
    OPENFILENAMEA record;

    Request(const std::string& initialFile, DWORD flags, DWORD bufferSize = 4096)
        : buffer(bufferSize, '\x7f')
    {
        std::memcpy(
            buffer.data(), initialFile.c_str(), std::min<std::size_t>(initialFile.size() + 1, bufferSize));
        record.lStructSize = sizeof(OPENFILENAMEA);
        record.lpstrFilter = kFilters;
        record.nFilterIndex = 1;
        record.lpstrFile = buffer.data();
        record.nMaxFile = bufferSize;
        record.lpstrTitle = "Tessaric -- Choose";
        record.Flags = flags;
    }
    // The buffer up to its first zero byte.
    std::string chosen() const { return buffer.data(); }
    // The buffer up to and including its first two zero bytes in a row.
    std::string explorerList() const
    {
        const std::string all(buffer.begin(), buffer.end());
        return all.substr(0, all.find(std::string(2, '\0')) + 2);
    }
};

class FileDialogs : public ::testing::Test {
protected:
    FileDialogs()
    {
        for (const char* name : {"a.gsb", "b.gsb", "c d 'e'.gsb"})
            std::ofstream(m_dir.path() / name) << "x";
    }
    std::string folder() const { return m_dir.path().string() + "/"; }
    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }
    testsupport::TempDir m_dir;
};

TEST_F(FileDialogs, OpenIsLoggedAndGivesThePathAndTheFilterChosen)
{
    ModalScript script;
    script.chooseFiles({path("c d 'e'.gsb")}, 2);
    Request request(folder() + "*.gsb", kOpenFlags);
    request.record.nFilterIndex = 1;

    ASSERT_EQ(GetOpenFileNameA(&request.record), TRUE);

    EXPECT_EQ(CommDlgExtendedError(), 0U);
    EXPECT_EQ(request.chosen(), path("c d 'e'.gsb"));
    EXPECT_EQ(request.record.nFilterIndex, 2U);
    ASSERT_EQ(script.calls().size(), 1U);
    const ModalCall& call = script.calls().front();
    EXPECT_EQ(call.kind, "GetOpenFileNameA");
    EXPECT_EQ(call.caption, "Tessaric -- Choose");
    EXPECT_EQ(call.flags, kOpenFlags);
    EXPECT_EQ(call.details.at("filters"), "NTv2 (*.gsb)|*.gsb|All files|*.*");
    EXPECT_EQ(call.details.at("filter"), "1");
    EXPECT_EQ(call.details.at("folder"), folder());
    EXPECT_EQ(call.details.at("file"), "*.gsb");
}

TEST_F(FileDialogs, WhereTheDialogOpensAndWhichFilterItShows)
{
    struct Case {
        const char* description;
        std::string initialFile;
        std::string initialDir;
        DWORD filterIndex;
        std::string folder;
        std::string file;
        const char* filter;
    };
    const std::string current = fs::current_path().string() + "/";
    const Case cases[] = {
        {"the folder of the initial file", folder() + "Tessaric.gsb", "/", 2, folder(), "Tessaric.gsb", "2"},
        {"a bare name in the initial folder", "Tessaric.gsb", folder(), 1, folder(), "Tessaric.gsb", "1"},
        {"a missing folder of the file gives way", folder() + "nowhere/x.gsb", folder(), 0, folder(), "x.gsb",
            "1"},
        {"nothing that exists: the current folder", "", "/nowhere/at/all", 7, current, "", "1"},
        {"dot and dot-dot are resolved", folder() + "./sub/../*.gsb", "", 1, folder(), "*.gsb", "1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        ModalScript script;
        script.answer(0);
        Request request(each.initialFile, kOpenFlags);
        request.record.lpstrInitialDir = each.initialDir.empty() ? nullptr : each.initialDir.c_str();
        request.record.nFilterIndex = each.filterIndex;

        EXPECT_EQ(GetOpenFileNameA(&request.record), FALSE);

        ASSERT_EQ(script.calls().size(), 1U);
        EXPECT_EQ(script.calls().front().details.at("folder"), each.folder);
        EXPECT_EQ(script.calls().front().details.at("file"), each.file);
        EXPECT_EQ(script.calls().front().details.at("filter"), each.filter);
    }
}

TEST_F(FileDialogs, CancelLeavesTheRecordAsItWas)
{
    ModalScript script;
    script.answer(0);
    Request request(folder() + "Tessaric.gsb", kSaveFlags);
    request.record.nFilterIndex = 2;
    const std::vector<char> before = request.buffer;

    EXPECT_EQ(GetSaveFileNameA(&request.record), FALSE);

    EXPECT_EQ(CommDlgExtendedError(), 0U);
    EXPECT_EQ(request.buffer, before);
    EXPECT_EQ(request.record.nFilterIndex, 2U);
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().kind, "GetSaveFileNameA");
}

// A name the flags refuse gets Windows' warning, and the dialog asks again.
TEST_F(FileDialogs, RefusedNamesAreWarnedAboutAndAskedAgain)
{
    fs::create_directory(m_dir.path() / "sub");
    struct Case {
        const char* description;
        bool save;
        DWORD flags;
        std::string typed;
        const char* warning; // "" when taken
    };
    const Case cases[] = {
        {"open: a missing file", false, kOpenFlags, "missing.gsb", "File not found."},
        {"open: a file in a missing folder", false, kOpenFlags, "nowhere/a.gsb", "Path does not exist."},
        {"open: an existing file", false, kOpenFlags, "a.gsb", ""},
        {"open without the file rule: a missing file", false, OFN_PATHMUSTEXIST, "missing.gsb", ""},
        {"save: a new file", false, kSaveFlags, "sub/new.gsb", ""},
        {"save: a new file in a missing folder", true, kSaveFlags, "nowhere/new.gsb", "Path does not exist."},
        {"save without the path rule: a missing folder", true, OFN_OVERWRITEPROMPT, "nowhere/new.gsb", ""},
        // Qt's dialog asked before it closed; a scripted answer is the final word.
        {"save: an existing file with the overwrite question", true, kSaveFlags, "a.gsb", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        const bool refused = *each.warning != '\0';
        ModalScript script;
        script.chooseFiles({each.typed});
        if (refused)
            script.answer(IDOK).chooseFiles({"b.gsb"});
        Request request(folder() + "*.gsb", each.flags);

        const BOOL chosen = each.save ? GetSaveFileNameA(&request.record) : GetOpenFileNameA(&request.record);

        ASSERT_EQ(chosen, TRUE);
        EXPECT_EQ(script.remaining(), 0U);
        EXPECT_EQ(request.chosen(), refused ? path("b.gsb") : path(each.typed));
        ASSERT_EQ(script.calls().size(), refused ? 3U : 1U);
        if (refused) {
            const ModalCall& warning = script.calls()[1];
            EXPECT_EQ(warning.kind, "MessageBoxA");
            EXPECT_EQ(warning.caption, "Tessaric -- Choose");
            EXPECT_EQ(warning.flags, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(warning.text.substr(0, warning.text.find('\n')), path(each.typed));
            EXPECT_NE(warning.text.find(each.warning), std::string::npos) << warning.text;
            EXPECT_EQ(script.calls()[2].details, script.calls()[0].details);
        }
    }
}

TEST_F(FileDialogs, AWarningCanBeFollowedByACancel)
{
    ModalScript script;
    script.chooseFiles({"missing.gsb"}).answer(IDOK).answer(0);
    Request request(folder() + "*.gsb", kOpenFlags);
    EXPECT_EQ(GetOpenFileNameA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), 0U);
    EXPECT_EQ(script.calls().size(), 3U);
}

TEST_F(FileDialogs, TheDefaultExtensionCompletesANameWithoutOne)
{
    for (const auto& [typed, expected] : std::vector<std::pair<std::string, std::string>>{
             {"result", "result.txt"}, {"result.gsb", "result.gsb"}, {"sub.d/result", "sub.d/result.txt"}}) {
        SCOPED_TRACE(typed);
        fs::create_directory(m_dir.path() / "sub.d");
        ModalScript script;
        script.chooseFiles({typed});
        Request request(folder() + "Tessaric.txt", kSaveFlags);
        request.record.lpstrDefExt = "txt";
        ASSERT_EQ(GetSaveFileNameA(&request.record), TRUE);
        EXPECT_EQ(request.chosen(), path(expected));
        EXPECT_EQ(script.calls().front().details.at("default extension"), "txt");
    }
}

TEST_F(FileDialogs, MultipleSelectionFillsTheBufferInExplorerForm)
{
    const std::string zero(1, '\0');
    struct Case {
        const char* description;
        std::vector<std::string> chosen;
        std::string buffer;
    };
    const Case cases[] = {
        {"two files", {"a.gsb", "c d 'e'.gsb"},
            folder() + zero + "a.gsb" + zero + "c d 'e'.gsb" + zero + zero},
        {"one file: its full path", {"b.gsb"}, path("b.gsb") + zero + zero},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        ModalScript script;
        script.chooseFiles(each.chosen);
        Request request(folder() + "*.gsb", kOpenFlags | OFN_ALLOWMULTISELECT);
        ASSERT_EQ(GetOpenFileNameA(&request.record), TRUE);
        EXPECT_EQ(request.explorerList(), each.buffer);
    }
}

TEST_F(FileDialogs, FilesInTheRootFolderAreListedWithItsOneSlash)
{
    // A scripted answer names files that need not exist without the rules.
    ModalScript script;
    script.chooseFiles({"/x.gsb", "/y.gsb"});
    Request request("/*.gsb", OFN_EXPLORER | OFN_ALLOWMULTISELECT);
    ASSERT_EQ(GetOpenFileNameA(&request.record), TRUE);
    EXPECT_EQ(request.explorerList(), std::string("/\0x.gsb\0y.gsb\0\0", 15));
}

TEST_F(FileDialogs, AResultThatDoesNotFitFails)
{
    const std::string chosen = path("a.gsb");
    for (const DWORD size : {DWORD(chosen.size()), DWORD(chosen.size() + 1)}) {
        SCOPED_TRACE(size);
        ModalScript script;
        script.chooseFiles({chosen});
        Request request("a.gsb", kOpenFlags, size);
        const std::string initialDir = folder();
        request.record.lpstrInitialDir = initialDir.c_str();
        const std::vector<char> before = request.buffer;
        const bool fits = size > chosen.size();

        EXPECT_EQ(GetOpenFileNameA(&request.record), fits ? TRUE : FALSE);
        EXPECT_EQ(CommDlgExtendedError(), fits ? 0U : FNERR_BUFFERTOOSMALL);
        if (fits)
            EXPECT_EQ(
                std::string(request.buffer.begin(), request.buffer.end()), chosen + std::string(1, '\0'));
        else
            EXPECT_EQ(request.buffer, before);
    }
}

TEST_F(FileDialogs, ABadRecordFailsWithoutADialog)
{
    ModalScript script;
    Request request("", kOpenFlags);
    request.record.lStructSize = sizeof(OPENFILENAMEA) - 4;
    EXPECT_EQ(GetOpenFileNameA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_EQ(GetSaveFileNameA(nullptr), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    request.record.lStructSize = sizeof(OPENFILENAMEA);
    request.record.lpstrFile = nullptr;
    EXPECT_EQ(GetOpenFileNameA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), FNERR_INVALIDFILENAME);
    EXPECT_TRUE(script.calls().empty());
}

using FileDialogsDeathTest = FileDialogs;

// An answer no user could give is the script's fault: the test fails.
TEST_F(FileDialogsDeathTest, AScriptedChoiceMustBeOneAUserCouldMake)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::vector<std::string> paths;
        int filter;
        DWORD flags;
        const char* why;
    };
    const Case cases[] = {
        {{"a.gsb", "b.gsb"}, 1, kOpenFlags, "several files were chosen without OFN_ALLOWMULTISELECT"},
        {{"a.gsb"}, 3, kOpenFlags, "the filter 3 is none of the dialog's 2"},
        {{"."}, 1, kOpenFlags, "is a folder"},
        {{"a.gsb", "/b.gsb"}, 1, kOpenFlags | OFN_ALLOWMULTISELECT, "different folders"},
        {{}, 1, kOpenFlags, "no file was chosen"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        EXPECT_DEATH(
            {
                ModalScript script;
                script.chooseFiles(each.paths, each.filter);
                Request request(folder() + "*.gsb", each.flags);
                GetOpenFileNameA(&request.record);
            },
            std::string("GetOpenFileNameA.*") + each.why);
    }
}

// Windows masks in Qt's form: the same names match as on Windows.
TEST(FileDialogFilters, WindowsMasksMatchTheSameNamesInQtsForm)
{
    struct Case {
        const char* pattern;
        const char* qtForm;
        std::vector<std::string> matching;
        std::vector<std::string> other;
    };
    const Case cases[] = {
        {"*.gsb", "*.gsb", {"a.gsb", "ntf_r93.gsb", ".gsb"}, {"a.gsb.bak", "a.GSB", "agsb"}},
        {"*.*", "*", {"a.gsb", "README", ".hidden"}, {}},
        {"*.exe;*.com;*.bat", "*.exe *.com *.bat", {"a.exe", "b.com", "c.bat"}, {"d.sh"}},
        {"tsq_???.lng", "tsq_???.lng", {"tsq_eng.lng"}, {"tsq_en.lng", "tsq_engl.lng"}},
        {"a[1]*.txt", "a[[]1]*.txt", {"a[1].txt", "a[1]b.txt"}, {"a1.txt"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pattern);
        const QString qtForm = detail::qtPatternOf(each.pattern);
        EXPECT_EQ(qtForm.toStdString(), each.qtForm);
        auto matches = [&](const std::string& name) {
            for (const QString& mask : qtForm.split(u' ')) {
                if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask))
                        .match(QString::fromStdString(name))
                        .hasMatch())
                    return true;
            }
            return false;
        };
        for (const std::string& name : each.matching)
            EXPECT_TRUE(matches(name)) << name;
        for (const std::string& name : each.other)
            EXPECT_FALSE(matches(name)) << name;
    }
}

// Qt's dialog itself, as it runs where a user answers.
TEST_F(FileDialogs, QtsDialogIsSetUpFromTheRequestAndRefusesAsTheRulesSay)
{
    detail::FileRequest request;
    request.caption = "Tessaric -- Choose";
    request.filters = {{"NTv2 (*.gsb)", "*.gsb"}, {"All files", "*.*"}};
    request.filterIndex = 2;
    request.folder = folder();
    request.fileName = "missing.gsb";
    request.flags = kOpenFlags;
    detail::FileDialogWidget dialog(request, nullptr);

    EXPECT_EQ(dialog.windowTitle().toStdString(), request.caption);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"NTv2 (*.gsb) (*.gsb)", "All files (*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "All files");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.directory().absolutePath().toStdString() + "/", folder());

    // What the dialog's own button does (QDialog::accept is public).
    QDialog& asDialog = dialog;
    ModalScript script;
    script.answer(IDOK);
    asDialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().kind, "MessageBoxA");
    EXPECT_NE(script.calls().front().text.find("File not found."), std::string::npos);

    dialog.selectFile(QString::fromStdString(path("a.gsb")));
    asDialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ModalAnswer answer = dialog.answer();
    EXPECT_EQ(answer.result, 2);
    EXPECT_EQ(answer.text, path("a.gsb"));
}

TEST(FileDialogSetUp, SaveDialogsAndMultipleSelectionGetTheirModes)
{
    detail::FileRequest request;
    request.save = true;
    request.flags = kSaveFlags;
    EXPECT_EQ(detail::FileDialogWidget(request, nullptr).fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(detail::FileDialogWidget(request, nullptr).acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(detail::FileDialogWidget(request, nullptr).testOption(QFileDialog::DontConfirmOverwrite));
    request.save = false;
    request.flags = kOpenFlags | OFN_ALLOWMULTISELECT;
    EXPECT_EQ(detail::FileDialogWidget(request, nullptr).fileMode(), QFileDialog::ExistingFiles);
    request.flags = OFN_PATHMUSTEXIST;
    EXPECT_EQ(detail::FileDialogWidget(request, nullptr).fileMode(), QFileDialog::AnyFile);
}

} // namespace file_dialogs_test
