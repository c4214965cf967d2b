#include "posix/posix_file.h"
#include "temp_dir.h"
#include "umask_spy.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A new file gets 0666 less the umask, as the kernel gives it; a replaced
// file the mode its caller passes (its old one). The mask is never read by
// setting it, which would race with other threads creating files.
TEST(ReplaceFile, NewFilesGetTheUmasksModeReplacedFilesTheModeGiven)
{
    struct Case {
        mode_t umask;
        mode_t given; // 0: a new file
        mode_t expected;
    };
    const Case cases[] = {
        {022, 0, 0644},
        {077, 0, 0600},
        {002, 0, 0664},
        {027, 0, 0640},
        {0, 0, 0666},
        {077, 0644, 0644},
        {0, 0600, 0600},
        {022, 0604, 0604},
    };
    const testsupport::TempDir dir;
    const int callsBefore = testsupport::umaskCalls();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << ", mode given " << c.given);
        const std::filesystem::path path = dir.path() / "settings.ini";
        std::filesystem::remove(path);
        const testsupport::ScopedUmask mask(c.umask);
        ASSERT_TRUE(posix::replaceFile(path.string(), "first", c.given));
        EXPECT_EQ(testsupport::permissionBits(path), c.expected);
        ASSERT_TRUE(posix::replaceFile(path.string(), "second", c.given));
        EXPECT_EQ(testsupport::permissionBits(path), c.expected);
        EXPECT_EQ(contents(path), "second");
    }
    EXPECT_EQ(testsupport::umaskCalls(), callsBefore);
    // Only the file itself is left: no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Callers that copy a file set its mode themselves; until then nobody else
// may read what is being written.
TEST(CreateTemporaryBeside, IsReadableByTheOwnerOnlyAndNamedAfterTheFile)
{
    const testsupport::TempDir dir;
    const testsupport::ScopedUmask mask(0);
    const std::string path = (dir.path() / "copy.dat").string();
    std::string first, second;
    const posix::FileDescriptor a(posix::createTemporaryBeside(path, first));
    const posix::FileDescriptor b(posix::createTemporaryBeside(path, second));
    ASSERT_TRUE(a.valid() && b.valid());
    EXPECT_NE(first, second);
    for (const std::string& temporary : {first, second}) {
        EXPECT_EQ(std::filesystem::path(temporary).parent_path(), dir.path());
        EXPECT_EQ(std::filesystem::path(temporary).filename().string().rfind(".copy.dat.", 0), 0u)
            << temporary;
        EXPECT_EQ(testsupport::permissionBits(temporary), 0600u);
    }

    std::string none;
    EXPECT_LT(posix::createTemporaryBeside((dir.path() / "missing" / "x").string(), none), 0);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
