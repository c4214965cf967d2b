#include "file_size_limit.h"
#include "rt/files.h"
#include "temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class RtFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }
    testsupport::TempDir m_dir;
};

TEST_F(RtFiles, WriteSeekAndReadBack)
{
    const rt::FileHandle out = rt::FCreate(path("a.txt"));
    ASSERT_NE(out, rt::F_ERROR);
    EXPECT_EQ(rt::FError(), 0);
    EXPECT_EQ(rt::FWrite(out, "hello world"), 11u);
    EXPECT_EQ(rt::FSeek(out, 0, rt::FS_END), 11);
    EXPECT_TRUE(rt::FEof(out));
    EXPECT_EQ(rt::FSeek(out, 6), 6);
    EXPECT_FALSE(rt::FEof(out));
    EXPECT_EQ(rt::FReadStr(out, 100), "world");
    EXPECT_EQ(rt::FSeek(out, -5, rt::FS_RELATIVE), 6);
    EXPECT_TRUE(rt::FRewind(out));
    char buffer[5];
    EXPECT_EQ(rt::FRead(out, buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_TRUE(rt::FCommit(out));
    EXPECT_TRUE(rt::FClose(out));

    // The default open mode reads only.
    const rt::FileHandle in = rt::FOpen(path("a.txt"));
    ASSERT_NE(in, rt::F_ERROR);
    EXPECT_EQ(rt::FWrite(in, "x"), 0u);
    EXPECT_NE(rt::FError(), 0);
    EXPECT_EQ(rt::FReadStr(in, 5), "hello");
    EXPECT_TRUE(rt::FClose(in));
}

TEST_F(RtFiles, FCreateEmptiesAnExistingFile)
{
    writeFile(path("a.txt"), "old text");
    const rt::FileHandle handle = rt::FCreate(path("a.txt"));
    ASSERT_NE(handle, rt::F_ERROR);
    rt::FClose(handle);
    EXPECT_EQ(fs::file_size(path("a.txt")), 0u);
}

TEST_F(RtFiles, FailuresLeaveTheirCodeAndText)
{
    EXPECT_EQ(rt::FOpen(path("missing.txt")), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), ENOENT);
    EXPECT_FALSE(rt::FErrorText().empty());
    EXPECT_EQ(rt::FCreate(path("no/such/folder.txt")), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), ENOENT);
    EXPECT_FALSE(rt::FClose(rt::F_ERROR));
    EXPECT_EQ(rt::FError(), EBADF);

    // A success clears the code.
    const rt::FileHandle handle = rt::FCreate(path("ok.txt"));
    EXPECT_EQ(rt::FError(), 0);
    rt::FClose(handle);
}

TEST_F(RtFiles, AFailureMessageNamesTheFileBeforeTheSystemWords)
{
    const std::string missing = path("no/such/folder.txt");
    EXPECT_EQ(rt::FCreate(missing), rt::F_ERROR);
    EXPECT_EQ(rt::FErrorMessage(missing), missing + ": " + std::generic_category().message(ENOENT));
    // A code of the runtime's own has its own words after the name too.
    EXPECT_EQ(rt::FErrorMessage("/data/held.gsb", rt::FE_SHARING_VIOLATION),
        "/data/held.gsb: " + rt::FErrorText(rt::FE_SHARING_VIOLATION));
}

// Which second open of a file the first open's share mode lets in, and the
// other way round: deny-write and deny-read keep out every other open, as
// exclusive does.
TEST_F(RtFiles, ShareModesDecideWhetherASecondOpenIsAllowed)
{
    writeFile(path("shared.txt"), "data");
    struct Mode {
        const char* name;
        unsigned bits;
    };
    const Mode modes[] = {
        {"compatible read", rt::FO_READ | rt::FO_COMPAT},
        {"deny-none read-write", rt::FO_READWRITE | rt::FO_DENYNONE},
        {"deny-write read", rt::FO_READ | rt::FO_DENYWRITE},
        {"deny-read write", rt::FO_WRITE | rt::FO_DENYREAD},
        {"exclusive read", rt::FO_READ | rt::FO_EXCLUSIVE},
    };
    // allowed[first][second]
    const bool allowed[5][5] = {
        {true, true, false, false, false},
        {true, true, false, false, false},
        {false, false, false, false, false},
        {false, false, false, false, false},
        {false, false, false, false, false},
    };
    for (std::size_t first = 0; first < std::size(modes); ++first) {
        for (std::size_t second = 0; second < std::size(modes); ++second) {
            SCOPED_TRACE(std::string(modes[first].name) + ", then " + modes[second].name);
            const rt::FileHandle held = rt::FOpen(path("shared.txt"), modes[first].bits);
            ASSERT_NE(held, rt::F_ERROR);
            const rt::FileHandle other = rt::FOpen(path("shared.txt"), modes[second].bits);
            if (allowed[first][second]) {
                EXPECT_NE(other, rt::F_ERROR);
                EXPECT_EQ(rt::FError(), 0);
                rt::FClose(other);
            } else {
                EXPECT_EQ(other, rt::F_ERROR);
                EXPECT_EQ(rt::FError(), rt::FE_SHARING_VIOLATION);
            }
            rt::FClose(held);
        }
    }
}

TEST_F(RtFiles, ARefusedOpenSucceedsOnceTheHolderCloses)
{
    writeFile(path("held.txt"), "data");
    const rt::FileHandle held = rt::FOpen(path("held.txt"), rt::FO_READWRITE | rt::FO_EXCLUSIVE);
    ASSERT_NE(held, rt::F_ERROR);
    EXPECT_EQ(rt::FOpen(path("held.txt"), rt::FO_READ | rt::FO_SHARED), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), rt::FE_SHARING_VIOLATION);
    EXPECT_NE(rt::FErrorText(), std::generic_category().message(EPIPE));
    rt::FClose(held);

    const rt::FileHandle later = rt::FOpen(path("held.txt"), rt::FO_READ | rt::FO_SHARED);
    EXPECT_NE(later, rt::F_ERROR);
    rt::FClose(later);
}

TEST_F(RtFiles, AnUnknownShareModeIsRefused)
{
    writeFile(path("a.txt"), "data");
    EXPECT_EQ(rt::FOpen(path("a.txt"), rt::FO_READ | 0x70), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), EINVAL);
}

TEST_F(RtFiles, LinesReadWithoutTheirEnds)
{
    writeFile(path("lines.txt"), "first\r\nsecond\nthe third line is long\r\nlast");
    const rt::FileHandle handle = rt::FOpen(path("lines.txt"));
    EXPECT_EQ(rt::FGetS(handle), "first");
    EXPECT_EQ(rt::FGetS(handle), "second");
    EXPECT_EQ(rt::FGetS(handle, 9), "the third");
    EXPECT_FALSE(rt::FEof(handle));
    EXPECT_EQ(rt::FGetS(handle), "last");
    EXPECT_TRUE(rt::FEof(handle));
    EXPECT_EQ(rt::FGetS(handle), "");
    rt::FClose(handle);

    const rt::FileHandle out = rt::FCreate(path("out.txt"));
    EXPECT_EQ(rt::FPutS(out, "abc"), 3u);
    EXPECT_EQ(rt::FPutS(out, ""), 0u);
    rt::FClose(out);
    EXPECT_EQ(readAll(path("out.txt")), "abc\r\n\r\n");
}

TEST_F(RtFiles, CopyKeepsContentAndDate)
{
    writeFile(path("source.chm"), "help text");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(path("source.chm"), old);
    writeFile(path("target.chm"), "older copy");

    EXPECT_TRUE(rt::FCopy(path("source.chm"), path("target.chm")));
    EXPECT_EQ(readAll(path("target.chm")), "help text");
    EXPECT_EQ(fs::last_write_time(path("target.chm")), old);
    EXPECT_EQ(rt::FileDate(path("target.chm")), rt::FileDate(path("source.chm")));
    EXPECT_EQ(rt::FileTime(path("target.chm")), rt::FileTime(path("source.chm")));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 2);
}

TEST_F(RtFiles, FailedCopyLeavesNothingBehind)
{
    writeFile(path("target.txt"), "keep me");
    EXPECT_FALSE(rt::FCopy(path("missing.txt"), path("target.txt")));
    EXPECT_EQ(rt::FError(), ENOENT);
    EXPECT_EQ(readAll(path("target.txt")), "keep me");

    // The target is a folder: the copy is written and then cannot replace it.
    writeFile(path("source.txt"), "data");
    fs::create_directory(path("folder"));
    EXPECT_FALSE(rt::FCopy(path("source.txt"), path("folder")));
    EXPECT_NE(rt::FError(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 3);
    EXPECT_TRUE(fs::is_empty(path("folder")));
}

TEST_F(RtFiles, ReplaceWritesTheWholeFileAndKeepsItsMode)
{
    EXPECT_TRUE(rt::FReplace(path("new.txt"), "first"));
    EXPECT_EQ(readAll(path("new.txt")), "first");

    writeFile(path("kept.txt"), "a longer old text");
    fs::permissions(path("kept.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(rt::FReplace(path("kept.txt"), "new"));
    EXPECT_EQ(readAll(path("kept.txt")), "new");
    EXPECT_EQ(fs::status(path("kept.txt")).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Through a link the file it leads to is replaced; the link stays.
    fs::create_symlink(path("kept.txt"), path("link.txt"));
    EXPECT_TRUE(rt::FReplace(path("link.txt"), "linked"));
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(readAll(path("kept.txt")), "linked");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 3);
}

TEST_F(RtFiles, AFailedReplaceLeavesTheOldFileAndNothingElse)
{
    writeFile(path("result.txt"), "old result");
    {
        // The disk takes no more than 4 bytes per file.
        const testsupport::FileSizeLimit full(4);
        EXPECT_FALSE(rt::FReplace(path("result.txt"), "a new result that does not fit"));
        EXPECT_EQ(rt::FError(), EFBIG);
    }
    EXPECT_EQ(readAll(path("result.txt")), "old result");

    fs::create_directory(path("folder"));
    EXPECT_FALSE(rt::FReplace(path("folder"), "text"));
    EXPECT_EQ(rt::FError(), EISDIR);
    EXPECT_FALSE(rt::FReplace(path("missing/result.txt"), "text"));
    EXPECT_EQ(rt::FError(), ENOENT);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 2);
}

TEST_F(RtFiles, RenameNeverReplacesAndEraseRemoves)
{
    writeFile(path("a"), "a");
    writeFile(path("b"), "b");
    EXPECT_FALSE(rt::FRename(path("a"), path("b")));
    EXPECT_EQ(rt::FError(), EEXIST);
    EXPECT_EQ(readAll(path("b")), "b");
    EXPECT_TRUE(rt::FRename(path("a"), path("c")));
    EXPECT_EQ(readAll(path("c")), "a");
    EXPECT_TRUE(rt::FErase(path("c")));
    EXPECT_FALSE(fs::exists(path("c")));
    EXPECT_FALSE(rt::FErase(path("c")));
    EXPECT_EQ(rt::FileDate(path("c")), rt::Date());
    EXPECT_EQ(rt::FileTime(path("c")), "");
}

TEST_F(RtFiles, ReadOnlyCreationStillWrites)
{
    const rt::FileHandle handle = rt::FCreate(path("ro.txt"), rt::FC_READONLY);
    ASSERT_NE(handle, rt::F_ERROR);
    EXPECT_EQ(rt::FWrite(handle, "abc"), 3u);
    rt::FClose(handle);
    struct stat info { };
    ASSERT_EQ(::stat(path("ro.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0222, 0u);
}

// What a probe must not change: the entries of the folder and, for each, its
// contents, mode and modification time.
struct FolderState {
    struct Entry {
        std::string name;
        std::string contents;
        mode_t mode = 0;
        timespec modified{};
        bool operator==(const Entry& other) const
        {
            return name == other.name && contents == other.contents && mode == other.mode
                && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
        }
    };
    std::vector<Entry> entries;
    bool operator==(const FolderState&) const = default;

    static FolderState of(const fs::path& folder)
    {
        FolderState state;
        for (const auto& each : fs::recursive_directory_iterator(folder)) {
            struct stat info { };
            ::lstat(each.path().c_str(), &info);
            state.entries.push_back({each.path().string(),
                each.is_regular_file() ? readAll(each.path()) : std::string(), info.st_mode, info.st_mtim});
        }
        std::sort(state.entries.begin(), state.entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
        return state;
    }
};

TEST_F(RtFiles, WriteAccessChangesNothing)
{
    struct Case {
        const char* description;
        std::function<void(const fs::path& folder)> prepare;
        std::string probed; // relative to the folder
        bool writable;
        int error;
    };
    const Case cases[] = {
        {"existing writable file", [](const fs::path& f) { writeFile(f / "out.gsb", "old"); }, "out.gsb",
            true, 0},
        {"read-only file",
            [](const fs::path& f) {
                writeFile(f / "out.gsb", "old");
                fs::permissions(f / "out.gsb", fs::perms::owner_read | fs::perms::group_read);
            },
            "out.gsb", false, EACCES},
        {"directory", [](const fs::path& f) { fs::create_directory(f / "out.gsb"); }, "out.gsb", false,
            EISDIR},
        {"missing file in a writable folder", [](const fs::path&) {}, "new.gsb", true, 0},
        {"missing file in a missing folder", [](const fs::path&) {}, "nowhere/new.gsb", false, ENOENT},
        {"below a file", [](const fs::path& f) { writeFile(f / "plain", "x"); }, "plain/new.gsb", false,
            ENOTDIR},
        {"a folder's name with its slash", [](const fs::path&) {}, "newdir/", false, EINVAL},
        {"a name too long", [](const fs::path&) {}, std::string(300, 'n'), false, ENAMETOOLONG},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        testsupport::TempDir dir;
        each.prepare(dir.path());
        const FolderState before = FolderState::of(dir.path());

        EXPECT_EQ(rt::FWriteAccess((dir.path() / each.probed).string()), each.writable);
        EXPECT_EQ(rt::FError(), each.error);

        EXPECT_EQ(FolderState::of(dir.path()), before);
    }
}

TEST_F(RtFiles, WriteAccessOfAnEmptyPathFails)
{
    EXPECT_FALSE(rt::FWriteAccess(""));
    EXPECT_EQ(rt::FError(), EINVAL);
    EXPECT_FALSE(rt::FWriteAccess(std::string("a\0b", 3)));
    EXPECT_EQ(rt::FError(), EINVAL);
}

TEST_F(RtFiles, CreateMissingMakesAnEmptyFileAndKeepsAnExistingOne)
{
    EXPECT_TRUE(rt::FCreateMissing(path("new.gsb")));
    EXPECT_EQ(rt::FError(), 0);
    EXPECT_TRUE(fs::is_regular_file(path("new.gsb")));
    EXPECT_EQ(fs::file_size(path("new.gsb")), 0U);

    writeFile(path("old.gsb"), "contents");
    const FolderState before = FolderState::of(m_dir.path());
    EXPECT_TRUE(rt::FCreateMissing(path("old.gsb")));
    EXPECT_EQ(FolderState::of(m_dir.path()), before);

    fs::create_directory(path("folder"));
    EXPECT_FALSE(rt::FCreateMissing(path("folder")));
    EXPECT_EQ(rt::FError(), EISDIR);
    EXPECT_FALSE(rt::FCreateMissing(path("nowhere/new.gsb")));
    EXPECT_EQ(rt::FError(), ENOENT);
}

TEST_F(RtFiles, AppendCreatesAMissingFileAndWritesAtTheEnd)
{
    const std::string log = path("protocol_tsq.log");
    for (const char* entry : {"first\r\n", "second\r\n"}) {
        const rt::FileHandle handle = rt::FAppend(log);
        ASSERT_NE(handle, rt::F_ERROR);
        EXPECT_EQ(rt::FWrite(handle, entry), std::string(entry).size());
        EXPECT_TRUE(rt::FClose(handle));
    }
    EXPECT_EQ(readAll(log), "first\r\nsecond\r\n");

    // Deleted meanwhile: the next entry makes the file anew.
    fs::remove(log);
    const rt::FileHandle again = rt::FAppend(log);
    ASSERT_NE(again, rt::F_ERROR);
    // A write after another writer's still lands at the end.
    writeFile(log, "other\r\n");
    EXPECT_EQ(rt::FWrite(again, "third\r\n"), 7U);
    rt::FClose(again);
    EXPECT_EQ(readAll(log), "other\r\nthird\r\n");
}

TEST_F(RtFiles, AppendFailsWhereNoFileCanBe)
{
    EXPECT_EQ(rt::FAppend(path("nowhere/protocol_tsq.log")), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), ENOENT);
    fs::create_directory(path("folder"));
    EXPECT_EQ(rt::FAppend(path("folder")), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), EISDIR);
}

TEST_F(RtFiles, AppendRespectsAnExclusiveOpen)
{
    writeFile(path("held.log"), "");
    const rt::FileHandle holder = rt::FOpen(path("held.log"), rt::FO_READWRITE | rt::FO_EXCLUSIVE);
    ASSERT_NE(holder, rt::F_ERROR);
    EXPECT_EQ(rt::FAppend(path("held.log")), rt::F_ERROR);
    EXPECT_EQ(rt::FError(), rt::FE_SHARING_VIOLATION);
    rt::FClose(holder);
}

} // namespace
