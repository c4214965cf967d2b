#include "file_io.h"
#include "temp_dir.h"
#include "umask_spy.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

// A new output gets 0666 less the umask, as the kernel gives it; a replaced
// one keeps its own mode. The mask is never read by setting it, which would
// race with other threads creating files.
TEST(ReplaceFileAtomically, NewFilesGetTheUmasksModeReplacedFilesKeepTheirs)
{
    struct Case {
        mode_t umask;
        std::optional<mode_t> existing; // the mode of the file replaced
        mode_t expected;
    };
    const Case cases[] = {
        {022, std::nullopt, 0644},
        {077, std::nullopt, 0600},
        {002, std::nullopt, 0664},
        {027, std::nullopt, 0640},
        {0, std::nullopt, 0666},
        {077, 0644, 0644},
        {0, 0600, 0600},
        {022, 0604, 0604},
    };
    const testsupport::TempDir dir;
    const std::filesystem::path path = dir.path() / "output.gsb";
    const uint8_t bytes[] = {1, 2, 3};
    const int callsBefore = testsupport::umaskCalls();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask);
        std::filesystem::remove(path);
        const testsupport::ScopedUmask mask(c.umask);
        if (c.existing) {
            ASSERT_TRUE(sondrik::replaceFileAtomically(path, bytes).ok());
            ASSERT_EQ(::chmod(path.c_str(), *c.existing), 0);
        }
        ASSERT_TRUE(sondrik::replaceFileAtomically(path, bytes).ok());
        EXPECT_EQ(testsupport::permissionBits(path), c.expected);
    }
    EXPECT_EQ(testsupport::umaskCalls(), callsBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "a temporary was left";
}

// Large outputs are written piece by piece: every byte arrives, whether the
// size is a whole number of pieces or not, and a longer old file leaves no
// tail behind.
TEST(ReplaceFileAtomically, WritesEveryByteOfLargeAndEmptyFiles)
{
    const testsupport::TempDir dir;
    const std::filesystem::path path = dir.path() / "output.gsb";
    auto pattern = [](size_t size) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = uint8_t(i * 131 + i / 4099);
        return bytes;
    };
    ASSERT_TRUE(sondrik::replaceFileAtomically(path, pattern(5u << 20)).ok());
    for (const size_t size : {size_t(3u << 20) + 5, size_t(1u << 20), size_t(1), size_t(0)}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> bytes = pattern(size);
        ASSERT_TRUE(sondrik::replaceFileAtomically(path, bytes).ok());
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(written == bytes) << "read back " << written.size() << " bytes";
    }
}

} // namespace
