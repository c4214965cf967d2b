// Metafile DCs and their files: what the DC answers while recording, the
// file written whole at the close and never in part, and the failures that
// leave nothing behind.
#include "emf_bytes.h"
#include "file_size_limit.h"
#include "gdi_test_support.h"
#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/metafile_dc.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using namespace gditest;
namespace fs = std::filesystem;

// Reads the whole file as raw bytes, or gives an empty vector when the stream cannot be opened.
std::vector<uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The `{}` iterator is the end-of-stream iterator, so every byte up to the end of the file is
    // taken; binary mode keeps line endings unconverted.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> bytesOf(HENHMETAFILE metafile)
{
    // The lookup result is tested for truth and then dereferenced, so a handle with no recorded
    // bytes gives an empty vector instead.
    const win::detail::EnhMetaFileBytes bytes = win::detail::enhMetaFileTable().bytes(metafile);
    return bytes ? *bytes : std::vector<uint8_t>{};
}

size_t entriesIn(const fs::path& folder)
{
    // Counts files and subfolders alike, without recursing, so any extra file written beside the
    // target shows up.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Checks that an existing file is left untouched while recording, and that at the close it is
// replaced by exactly the recorded bytes, which also read back through GetEnhMetaFileA.
TEST(MetafileDc, TheFileAppearsWholeAtTheCloseAndReadsBack)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "drawing.emf";
    std::ofstream(file) << "old";
    // With no reference DC, bounds or description, the DC records to the named file.
    const HDC dc = CreateEnhMetaFileA(nullptr, file.string().c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    Ellipse(dc, 0, 0, 40, 30);
    EXPECT_EQ(fileBytes(file), (std::vector<uint8_t>{'o', 'l', 'd'}))
        << "an older file stays until the close";
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(fileBytes(file), bytesOf(metafile));
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file left";
    const HENHMETAFILE read = GetEnhMetaFileA(file.string().c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(bytesOf(read), bytesOf(metafile));
    EXPECT_TRUE(DeleteEnhMetaFile(read));
    EXPECT_TRUE(DeleteEnhMetaFile(metafile));
    EXPECT_TRUE(fs::exists(file)) << "releasing the handle keeps the file";
    // GetObjectType gives 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(dc), 0u) << "the close deletes the DC";
}

TEST(MetafileDc, AFileThatCannotBeWrittenGivesNoDc)
{
    testsupport::TempDir dir;
    fs::create_directory(dir.path() / "folder");
    const fs::path locked = dir.path() / "locked.emf";
    std::ofstream(locked) << "old";
    // Making the file owner-read-only is what the "a read-only file" case needs; the check on its
    // bytes below relies on it too.
    fs::permissions(locked, fs::perms::owner_read);
    struct Case {
        const char* name;
        fs::path file;
    };
    const Case cases[] = {
        {"no name", ""},
        {"a missing folder", dir.path() / "missing" / "a.emf"},
        {"a folder in the way", dir.path() / "folder"},
        {"a read-only file", locked},
        // A file system that takes no file, whoever asks.
        {"a read-only folder", "/proc/tessaric-test.emf"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clearing the last error first means the check that follows passes only if the failing
        // call set an error code itself.
        SetLastError(0);
        EXPECT_EQ(CreateEnhMetaFileA(nullptr, each.file.string().c_str(), nullptr, nullptr), nullptr);
        EXPECT_NE(GetLastError(), 0u);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    EXPECT_EQ(fileBytes(locked), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // The two entries are the "folder" directory and locked.emf.
    EXPECT_EQ(entriesIn(dir.path()), 2u) << "no probe or temporary file left";
}

TEST(MetafileDc, AFolderGoneBeforeTheCloseGivesNullAndNoFile)
{
    testsupport::TempDir dir;
    const fs::path folder = dir.path() / "gone";
    fs::create_directory(folder);
    const HDC dc = CreateEnhMetaFileA(nullptr, (folder / "a.emf").string().c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    Rectangle(dc, 0, 0, 10, 10);
    // The folder is still empty because nothing is written before the close, and fs::remove
    // removes only empty directories.
    fs::remove(folder);
    SetLastError(0);
    EXPECT_EQ(CloseEnhMetaFile(dc), nullptr);
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_EQ(GetObjectType(dc), 0u) << "the DC goes all the same";
    // The removed folder is not recreated and no file is left.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(MetafileDc, ReplacingAFileKeepsItsMode)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "shared.emf";
    std::ofstream(file) << "old";
    // Mode rw-r--r--: replacing the file must keep the group and others read bits.
    fs::permissions(file,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const HDC dc = CreateEnhMetaFileA(nullptr, file.string().c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    ASSERT_NE(metafile, nullptr);
    DeleteEnhMetaFile(metafile);
    EXPECT_EQ(fs::status(file).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(MetafileDc, AFullDiskKeepsTheOldFileAndLeavesNoPart)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "full.emf";
    std::ofstream(file) << "old";
    const HDC dc = CreateEnhMetaFileA(nullptr, file.string().c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // Each EMR_RECTANGLE record takes 24 bytes, so 200 of them, about 4800 bytes, cannot fit under
    // the 1000-byte limit set below.
    for (int i = 0; i < 200; ++i)
        Rectangle(dc, i, i, i + 10, i + 10);
    HENHMETAFILE metafile = nullptr;
    {
        // The inner braces end `full` right after the close, so the checks that follow run outside
        // its lifetime.
        const testsupport::FileSizeLimit full(1000);
        SetLastError(0);
        metafile = CloseEnhMetaFile(dc);
    }
    EXPECT_EQ(metafile, nullptr);
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_EQ(fileBytes(file), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(MetafileDc, TheDcAnswersWithItsReferenceAndDrawsBeyondIt)
{
    Canvas reference(10, 10);
    const HDC dc = CreateEnhMetaFileA(reference.dc(), nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // Each listed capability must come from the reference canvas, not from the screen.
    for (const int index : {HORZRES, VERTRES, HORZSIZE, VERTSIZE, LOGPIXELSX, LOGPIXELSY, BITSPIXEL})
        EXPECT_EQ(GetDeviceCaps(dc, index), GetDeviceCaps(reference.dc(), index)) << "index " << index;
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_FLOODFILL, 0) << "no pixels to flood";
    // Far beyond the screen, and clipped there, it is still recorded.
    const int far = GetDeviceCaps(dc, HORZRES) + 5000;
    const HRGN clip = CreateRectRgn(far, far, far + 100, far + 100);
    SelectClipRgn(dc, clip);
    // SelectClipRgn takes a copy of the region, so deleting it at once leaves the DC's clip in
    // place.
    DeleteObject(clip);
    Rectangle(dc, far, far, far + 50, far + 50);
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    const std::vector<emftest::Record> records = emftest::recordsOf(bytesOf(metafile));
    const std::vector<emftest::Record> rectangles = emftest::ofType(records, win::detail::emf::EMR_RECTANGLE);
    ASSERT_EQ(rectangles.size(), 1u);
    // EMF records open with a 4-byte type and a 4-byte size, so the box follows at offset 8 and
    // must hold the far coordinates unchanged.
    EXPECT_EQ(rectangles[0].rect(8), (std::vector<int32_t>{far, far, far + 50, far + 50}));
    DeleteEnhMetaFile(metafile);
}

TEST(MetafileDc, ClosingWhatIsNoMetafileDcFails)
{
    Canvas memory(4, 4);
    SetLastError(0);
    // A memory canvas DC is a real DC but not a metafile DC, so the close refuses it with
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(CloseEnhMetaFile(memory.dc()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(CloseEnhMetaFile(nullptr), nullptr);
    // A made-up handle value as the reference DC makes creation fail with the same error.
    EXPECT_EQ(CreateEnhMetaFileA(reinterpret_cast<HDC>(0x7777), nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(MetafileDc, DeletingTheDcWritesNothing)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "dropped.emf";
    const HDC dc = CreateEnhMetaFileA(nullptr, file.string().c_str(), nullptr, nullptr);
    Rectangle(dc, 0, 0, 10, 10);
    // Deleting a recording DC instead of closing it drops the recording, so no file appears, as
    // nothing is written before a close.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
