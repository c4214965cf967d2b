// Reading a metafile from its file: only what starts as an enhanced
// metafile becomes a handle; the handle holds the bytes until it is deleted.
#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/enhanced_metafiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace win;
namespace fs = std::filesystem;

// Stores value little-endian: byte i takes bits 8i to 8i+7, so 128 becomes 0x80, 0, 0, 0. The
// caller must keep at + 4 within the vector, since operator[] does no bounds check.
void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// A header of 108 bytes and an EOF record of 20.
std::vector<uint8_t> smallestMetafile()
{
    // The zeros fill every header field that is not set here. The EOF record starts at 108, where
    // the header ends.
    std::vector<uint8_t> bytes(128, 0);
    put32(bytes, 0, detail::emf::EMR_HEADER);
    put32(bytes, 4, detail::emf::header::kExtension2Size);
    put32(bytes, detail::emf::header::kSignature, detail::emf::kSignature);
    put32(bytes, detail::emf::header::kVersion, detail::emf::kVersion);
    put32(bytes, detail::emf::header::kBytes, 128);
    put32(bytes, detail::emf::header::kRecords, 2);
    put32(bytes, 108, detail::emf::EMR_EOF);
    put32(bytes, 112, 20);
    // The EOF record's last dword repeats its size, 20, at 108 + 16 = 124. Its end, 108 + 20 =
    // 128, matches the 128 bytes the header declares.
    put32(bytes, 124, 20);
    return bytes;
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    // Opening truncates the file, so reusing one name in the loop replaces the previous case's
    // bytes. Binary mode keeps the bytes untranslated.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(EnhancedMetafiles, ReadsAFileThatStartsWithTheHeader)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "small.emf";
    writeBytes(file, smallestMetafile());
    const HENHMETAFILE metafile = GetEnhMetaFileA(file.c_str());
    ASSERT_NE(metafile, nullptr);
    const detail::EnhMetaFileBytes bytes = detail::enhMetaFileTable().bytes(metafile);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, smallestMetafile());
    // Deleting removes the handle from the table, so its bytes are gone. A second delete then
    // fails with ERROR_INVALID_HANDLE.
    EXPECT_TRUE(DeleteEnhMetaFile(metafile));
    EXPECT_FALSE(detail::enhMetaFileTable().bytes(metafile));
    EXPECT_FALSE(DeleteEnhMetaFile(metafile));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(EnhancedMetafiles, RefusesWhatIsNoEnhancedMetafile)
{
    // When cut is set, at is the length the bytes are cut to. Otherwise value is written at offset
    // at.
    struct Case {
        const char* name;
        size_t at; // a dword to spoil, or the size to cut to
        uint32_t value;
        bool cut;
    };
    // Sizes are checked against the 128 bytes of the file: 4096 runs past the end, 110 is no
    // multiple of 4, and 40 is smaller than a header.
    const Case cases[] = {
        {"wrong type", 0, 2, false},
        {"wrong signature", detail::emf::header::kSignature, 0x12345678, false},
        {"header size past the file", 4, 4096, false},
        {"header size not a multiple of 4", 4, 110, false},
        {"header too small", 4, 40, false},
        {"cut inside the header", 60, 0, true},
        {"empty file", 0, 0, true},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = smallestMetafile();
        if (c.cut)
            bytes.resize(c.at);
        else
            put32(bytes, c.at, c.value);
        const fs::path file = dir.path() / "spoilt.emf";
        writeBytes(file, bytes);
        EXPECT_EQ(GetEnhMetaFileA(file.c_str()), nullptr) << c.name;
        // Each refused file sets ERROR_INVALID_DATA.
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA) << c.name;
    }
    EXPECT_EQ(GetEnhMetaFileA((dir.path() / "missing.emf").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // Only the missing file's error code is checked. A folder and an empty path must just return
    // no handle.
    EXPECT_EQ(GetEnhMetaFileA(dir.path().c_str()), nullptr);
    EXPECT_EQ(GetEnhMetaFileA(""), nullptr);
}

} // namespace
