// The note windows' pictures: their resources' depths, their size, and a few
// pixels of each drawing.
#include "dialogs/note_bitmaps.h"
#include "win/gdi.h"
#include "win/resources/module_resources.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Colour {
    int red;
    int green;
    int blue;
};

// The colour classes the drawings use, with room for their smoothed edges.
bool isWhite(Colour c)
{
    return c.red == 255 && c.green == 255 && c.blue == 255;
}
bool isBlack(Colour c)
{
    return c.red == 0 && c.green == 0 && c.blue == 0;
}
bool isRed(Colour c)
{
    return c.red > 150 && c.green < 60 && c.blue < 60;
}
bool isGreen(Colour c)
{
    return c.green > 120 && c.red < 60 && c.blue < 80;
}
bool isYellow(Colour c)
{
    return c.red > 240 && c.green > 190 && c.blue < 30;
}

Colour pixelOf(const gui::BITMAP& bitmap, int x, int y)
{
    const win::HDC hdc = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ held = win::SelectObject(hdc, bitmap.HANDLE());
    const win::COLORREF pixel = win::GetPixel(hdc, x, y);
    win::SelectObject(hdc, held);
    win::DeleteDC(hdc);
    return {win::GetRValue(pixel), win::GetGValue(pixel), win::GetBValue(pixel)};
}

struct Fact {
    int x;
    int y;
    bool (*is)(Colour);
    const char* what;
};

TEST(NoteBitmaps, EachIsItsOwnDrawingOf64By64Pixels)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<gui::BITMAP>()> make;
        win::WORD bitCount;
        std::vector<Fact> facts;
    };
    const Case cases[] = {
        {"bmpFehler", [] { return std::make_unique<dialogs::BMPFEHLER>(); }, 8,
            {{0, 0, &isWhite, "the corner"}, {32, 32, &isWhite, "the crossing"}, {22, 22, &isWhite, "an arm"},
                {32, 12, &isRed, "the disc above the cross"}, {12, 32, &isRed, "the disc beside it"}}},
        {"bmpErfolg", [] { return std::make_unique<dialogs::BMPERFOLG>(); }, 8,
            {{0, 0, &isWhite, "the corner"}, {27, 43, &isWhite, "the tick's foot"},
                {45, 23, &isWhite, "the tick's long arm"}, {32, 12, &isGreen, "the disc above the tick"},
                {32, 52, &isGreen, "the disc below it"}}},
        {"bmpHinweis", [] { return std::make_unique<dialogs::BMPHINWEIS>(); }, 24,
            {{0, 0, &isWhite, "the corner"}, {32, 30, &isBlack, "the bar"}, {32, 48, &isBlack, "the dot"},
                {32, 42, &isYellow, "between bar and dot"}, {20, 50, &isYellow, "the triangle"},
                {5, 20, &isWhite, "beside the triangle"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::unique_ptr<gui::BITMAP> bitmap = each.make();
        ASSERT_NE(bitmap->HANDLE(), nullptr);
        EXPECT_EQ(bitmap->SIZE(), (gui::DIMENSION{64, 64}));

        const auto* header = static_cast<const win::BITMAPINFOHEADER*>(win::LockResource(
            win::LoadResource(nullptr, win::FindResourceA(nullptr, each.name, win::RT_BITMAP))));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->biBitCount, each.bitCount);

        for (const Fact& fact : each.facts) {
            const Colour found = pixelOf(*bitmap, fact.x, fact.y);
            EXPECT_TRUE(fact.is(found)) << fact.what << " at (" << fact.x << ", " << fact.y << ") is RGB("
                                        << found.red << ", " << found.green << ", " << found.blue << ")";
        }
    }
}

TEST(NoteBitmaps, AreAddedOnceAndLoadEachTime)
{
    dialogs::addNoteBitmapResources();
    const win::HRSRC before = win::FindResourceA(nullptr, "bmpErfolg", win::RT_BITMAP);
    dialogs::addNoteBitmapResources();
    EXPECT_EQ(win::FindResourceA(nullptr, "bmpErfolg", win::RT_BITMAP), before);

    const dialogs::BMPERFOLG first;
    const dialogs::BMPERFOLG second;
    EXPECT_NE(first.HANDLE(), second.HANDLE()) << "each object owns its own bitmap";
}

} // namespace
