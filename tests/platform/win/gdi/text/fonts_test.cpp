// Fonts: sizes from lfHeight and the mapping, face substitutions, styles,
// what GetObjectA gives back, metrics and text extents.
#include "text_test_support.h"
#include "win/test/gdi_recorder.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace gditest;

TEST(GdiFont, ANegativeHeightIsTheEmHeight)
{
    Canvas canvas(4, 4);
    for (const LONG height : {-8, -11, -20, -37}) {
        SCOPED_TRACE(height);
        const Selected font(canvas.dc(), makeFont("Arial", height));
        EXPECT_EQ(qFontOf(static_cast<HFONT>(GetCurrentObject(canvas.dc(), OBJ_FONT))).pixelSize(), -height);
        const TEXTMETRICA metrics = metricsOf(canvas.dc());
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, -height);
        EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
        EXPECT_GT(metrics.tmInternalLeading, 0);
    }
}

TEST(GdiFont, APositiveHeightIsTheLargestCellThatFits)
{
    Canvas canvas(4, 4);
    for (const LONG height : {0, 12, 16, 25, 40}) {
        SCOPED_TRACE(height);
        const LONG cell = height == 0 ? 16 : height;
        int em = 0;
        {
            const Selected font(canvas.dc(), makeFont("Arial", height));
            const TEXTMETRICA metrics = metricsOf(canvas.dc());
            EXPECT_LE(metrics.tmHeight, cell);
            em = metrics.tmHeight - metrics.tmInternalLeading;
        }
        const Selected larger(canvas.dc(), makeFont("Arial", -(em + 1)));
        EXPECT_GT(metricsOf(canvas.dc()).tmHeight, cell);
    }
}

TEST(GdiFont, FacesResolveToLiberationFamiliesOrFallBackByPitchAndFamily)
{
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", 0, "Liberation Sans"},
        {"MS Shell Dlg", 0, "Liberation Sans"},
        {"ms sans serif", 0, "Liberation Sans"},
        {"Microsoft Sans Serif", FF_ROMAN, "Liberation Sans"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"Courier New", 0, "Liberation Mono"},
        {"Liberation Serif", 0, "Liberation Serif"},
        {"", 0, "Liberation Sans"},
        {"", FF_ROMAN | VARIABLE_PITCH, "Liberation Serif"},
        {"No Such Face", FF_SWISS, "Liberation Sans"},
        {"No Such Face", FF_MODERN, "Liberation Mono"},
        {"No Such Face", FF_ROMAN | FIXED_PITCH, "Liberation Mono"},
        {"No Such Face", FF_SCRIPT, "Liberation Sans"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.face) + " " + std::to_string(each.pitchAndFamily));
        const LOGFONTA logFont = describeFont(each.face, -12, 0, each.pitchAndFamily);
        const HFONT font = CreateFontIndirectA(&logFont);
        EXPECT_EQ(QFontInfo(qFontOf(font)).family().toStdString(), each.family);
        DeleteObject(font);
    }
}

TEST(GdiFont, WeightAndItalicChooseTheFace)
{
    const HFONT bold = CreateFontA(-14, 0, 0, 0, FW_BOLD, FALSE, 0, 0, 0, 0, 0, 0, 0, "Arial");
    const HFONT italic = CreateFontA(-14, 0, 0, 0, FW_DONTCARE, TRUE, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_TRUE(QFontInfo(qFontOf(bold)).bold());
    EXPECT_FALSE(QFontInfo(qFontOf(bold)).italic());
    EXPECT_TRUE(QFontInfo(qFontOf(italic)).italic());
    EXPECT_FALSE(QFontInfo(qFontOf(italic)).bold());
    Canvas canvas(4, 4);
    SelectObject(canvas.dc(), italic);
    const TEXTMETRICA metrics = metricsOf(canvas.dc());
    EXPECT_EQ(metrics.tmWeight, FW_NORMAL);
    EXPECT_NE(metrics.tmItalic, 0);
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(bold);
    DeleteObject(italic);
}

TEST(GdiFont, GetObjectGivesTheDescriptionBack)
{
    const HFONT font = CreateFontA(-13, 5, 300, 300, FW_BOLD, TRUE, TRUE, TRUE, DEFAULT_CHARSET,
        OUT_TT_PRECIS, CLIP_STROKE_PRECIS, NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS,
        "A face name that is much longer than thirty-one characters");
    EXPECT_EQ(GetObjectType(font), OBJ_FONT);
    EXPECT_EQ(GetObjectA(font, 0, nullptr), 60);
    EXPECT_EQ(GetObjectA(font, 59, nullptr), 60);
    LOGFONTA back;
    EXPECT_EQ(GetObjectA(font, 59, &back), 0);
    ASSERT_EQ(GetObjectA(font, sizeof back, &back), 60);
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWidth, 5);
    EXPECT_EQ(back.lfEscapement, 300);
    EXPECT_EQ(back.lfOrientation, 300);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_EQ(back.lfStrikeOut, 1);
    EXPECT_EQ(back.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(back.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(back.lfClipPrecision, CLIP_STROKE_PRECIS);
    EXPECT_EQ(back.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(back.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    EXPECT_EQ(std::string(back.lfFaceName), "A face name that is much longer");

    // A description made from it is the same font again.
    back.lfEscapement = 0;
    const HFONT copy = CreateFontIndirectA(&back);
    LOGFONTA again;
    GetObjectA(copy, sizeof again, &again);
    EXPECT_EQ(std::string(again.lfFaceName), "A face name that is much longer");
    EXPECT_EQ(again.lfEscapement, 0);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    DeleteObject(font);
    DeleteObject(copy);
    EXPECT_EQ(GetObjectA(font, sizeof again, &again), 0);
}

TEST(GdiFont, StockFontsDescribeTheSystemsFonts)
{
    LOGFONTA gui;
    ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui), 60);
    EXPECT_EQ(std::string(gui.lfFaceName), "MS Shell Dlg");
    EXPECT_EQ(gui.lfHeight, -11);
    EXPECT_EQ(QFontInfo(qFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))).family().toStdString(),
        "Liberation Sans");

    // A new DC measures with the bold system font, 16 pixels a cell.
    Canvas canvas(4, 4);
    const TEXTMETRICA system = metricsOf(canvas.dc());
    EXPECT_LE(system.tmHeight, 16);
    EXPECT_GE(system.tmHeight, 14);
    EXPECT_EQ(system.tmWeight, FW_BOLD);
    EXPECT_TRUE(DeleteObject(GetStockObject(SYSTEM_FONT)));
    EXPECT_EQ(GetObjectType(GetStockObject(SYSTEM_FONT)), OBJ_FONT);
}

TEST(GdiFont, ExtentsAreTheSumOfTheCharactersWithoutKerning)
{
    Canvas canvas(4, 4);
    const Selected font(canvas.dc(), makeFont("Arial", -20));
    const TEXTMETRICA metrics = metricsOf(canvas.dc());
    for (const auto& [first, second] :
        {std::pair("A", "V"), std::pair("T", "o"), std::pair("f", "i"), std::pair("\xC3\x84", "\xC3\x96")}) {
        SCOPED_TRACE(std::string(first) + second);
        const SIZE both = extentOf(canvas.dc(), (std::string(first) + second).c_str());
        EXPECT_EQ(both.cx, extentOf(canvas.dc(), first).cx + extentOf(canvas.dc(), second).cx);
        EXPECT_EQ(both.cy, metrics.tmHeight);
    }
    // Two bytes of UTF-8 are one character.
    EXPECT_EQ(extentOf(canvas.dc(), "\xC3\x84").cx, extentOf(canvas.dc(), "A").cx);
    const SIZE empty = extentOf(canvas.dc(), "");
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, metrics.tmHeight);
    SIZE size;
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc(), "x", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "x", 1, &size));
}

TEST(GdiFont, SizesAreLogicalAndExtentsComeBackInLogicalUnits)
{
    Canvas canvas(4, 4);
    const Selected font(canvas.dc(), makeFont("Arial", -20));
    const SIZE plain = extentOf(canvas.dc(), "Hello");
    const TEXTMETRICA plainMetrics = metricsOf(canvas.dc());

    // The kit's y-up mapping changes nothing in size.
    setYUp(canvas.dc(), 4, 4);
    const SIZE upwards = extentOf(canvas.dc(), "Hello");
    EXPECT_EQ(upwards.cx, plain.cx);
    EXPECT_EQ(upwards.cy, plain.cy);

    // Two device pixels a unit: the font is drawn twice as large and
    // measures about the same in logical units.
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(canvas.dc(), 1, 1, nullptr);
    SetViewportExtEx(canvas.dc(), 2, 2, nullptr);
    const SIZE doubled = extentOf(canvas.dc(), "Hello");
    EXPECT_NEAR(doubled.cx, plain.cx, 2);
    EXPECT_NEAR(doubled.cy, plain.cy, 1);
    const TEXTMETRICA doubledMetrics = metricsOf(canvas.dc());
    EXPECT_NEAR(doubledMetrics.tmAscent, plainMetrics.tmAscent, 1);
    test::GdiRecorder recorder(canvas.dc());
    extentOf(canvas.dc(), "Hello");
    ASSERT_EQ(recorder.calls().size(), 1u);
    EXPECT_NEAR(recorder.calls()[0].device[0], 2 * plain.cx, 4);
}

TEST(GdiFont, AWidthStretchesTheCharacters)
{
    Canvas canvas(4, 4);
    int natural = 0;
    int average = 0;
    {
        const Selected font(canvas.dc(), makeFont("Arial", -20));
        natural = extentOf(canvas.dc(), "abcdefgh").cx;
        average = metricsOf(canvas.dc()).tmAveCharWidth;
    }
    LOGFONTA wide = describeFont("Arial", -20);
    wide.lfWidth = 2 * average;
    const Selected font(canvas.dc(), CreateFontIndirectA(&wide));
    EXPECT_NEAR(extentOf(canvas.dc(), "abcdefgh").cx, 2 * natural, natural / 8);
    EXPECT_NEAR(metricsOf(canvas.dc()).tmAveCharWidth, 2 * average, 1);
    EXPECT_EQ(metricsOf(canvas.dc()).tmHeight - metricsOf(canvas.dc()).tmInternalLeading, 20);
}

TEST(GdiFont, MetricsTellFixedFromVariablePitch)
{
    Canvas canvas(4, 4);
    {
        const Selected font(canvas.dc(), makeFont("Courier New", -16));
        const TEXTMETRICA metrics = metricsOf(canvas.dc());
        EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
        EXPECT_EQ(metrics.tmAveCharWidth, metrics.tmMaxCharWidth);
        EXPECT_EQ(extentOf(canvas.dc(), "iiii").cx, extentOf(canvas.dc(), "WWWW").cx);
    }
    const Selected font(canvas.dc(), makeFont("Arial", -16));
    const TEXTMETRICA metrics = metricsOf(canvas.dc());
    EXPECT_NE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_NE(metrics.tmPitchAndFamily & TMPF_TRUETYPE, 0);
    EXPECT_LT(metrics.tmAveCharWidth, metrics.tmMaxCharWidth);
}

TEST(GdiFont, QtWidgetsGetTheFontSmoothedUnlessItSaysOtherwise)
{
    LOGFONTA logFont = describeFont("Times New Roman", -15);
    const HFONT plain = CreateFontIndirectA(&logFont);
    logFont.lfQuality = DEFAULT_QUALITY;
    const HFONT smooth = CreateFontIndirectA(&logFont);
    EXPECT_EQ(qFontOf(plain).styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    EXPECT_EQ(qFontOf(smooth).styleStrategy() & QFont::NoAntialias, 0);
    EXPECT_EQ(qFontOf(smooth).pixelSize(), 15);
    DeleteObject(plain);
    DeleteObject(smooth);
    EXPECT_EQ(qFontOf(plain), QFont());
}

} // namespace
