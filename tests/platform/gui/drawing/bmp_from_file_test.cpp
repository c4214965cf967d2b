// BMPFROMFILE: a bitmap object whose picture is a BMP file's.
#include "gui/drawing/bmp_from_file.h"
#include "temp_dir.h"
#include "win/gdi.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// 2 x 2, 24 bits, bottom row first: blue, white; top row red, green.
std::string twoByTwo()
{
    std::string file = "BM";
    const unsigned char rest[] = {
        70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file size, reserved, pixel offset
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, // header
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
        255, 0, 0, 255, 255, 255, 0, 0, // blue, white, padding
        0, 0, 255, 0, 255, 0, 0, 0, // red, green, padding
    };
    file.append(reinterpret_cast<const char*>(rest), sizeof rest);
    return file;
}

TEST(BmpFromFile, HoldsTheFilesPictureAtItsSize)
{
    testsupport::TempDir folder;
    const std::string path = (folder.path() / "picture.bmp").string();
    // Writes the bytes unchanged in binary mode; the temporary stream is flushed and closed at the
    // end of the statement.
    std::ofstream(path, std::ios::binary) << twoByTwo();

    const gui::BMPFROMFILE bitmap(path);
    ASSERT_NE(bitmap.HANDLE(), nullptr);
    EXPECT_EQ(bitmap.SIZE().width, 2);
    EXPECT_EQ(bitmap.SIZE().height, 2);

    // GetPixel reads through a memory DC with the bitmap selected; the old object is selected back
    // before the DC is deleted.
    const win::HDC memory = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ previous = win::SelectObject(memory, bitmap.HANDLE());
    // GetPixel's y counts from the top, so (0, 0) is the first pixel of the row the file stores
    // last.
    EXPECT_EQ(win::GetPixel(memory, 0, 0), win::RGB(255, 0, 0));
    EXPECT_EQ(win::GetPixel(memory, 1, 0), win::RGB(0, 255, 0));
    EXPECT_EQ(win::GetPixel(memory, 0, 1), win::RGB(0, 0, 255));
    EXPECT_EQ(win::GetPixel(memory, 1, 1), win::RGB(255, 255, 255));
    win::SelectObject(memory, previous);
    win::DeleteDC(memory);
}

TEST(BmpFromFile, HasNoBitmapForAMissingOrDamagedFile)
{
    testsupport::TempDir folder;
    const std::string damaged = (folder.path() / "damaged.bmp").string();
    // Keeps 60 of the 70 bytes, so the pixel rows end early.
    std::ofstream(damaged, std::ios::binary) << twoByTwo().substr(0, 60);

    // A file that does not exist and a cut one both leave no handle and a zero size.
    for (const std::string& path : {(folder.path() / "none.bmp").string(), damaged}) {
        SCOPED_TRACE(path);
        const gui::BMPFROMFILE bitmap(path);
        EXPECT_EQ(bitmap.HANDLE(), nullptr);
        EXPECT_EQ(bitmap.SIZE().width, 0);
    }
}

} // namespace
