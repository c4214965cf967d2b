// The text box's text layout with a measure of 10 pixels a character: line
// breaks, trimming, word wrap with the indent, and the shortening of words
// too wide for the area, which ends for every width.
#include "gui/dialogs/textbox_layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// 10 pixels for each character (not each byte).
int tenPerCharacter(std::string_view line)
{
    int characters = 0;
    for (const char byte : line)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters * 10;
}

Lines wrapped(const Lines& paragraphs, int width, std::string_view indent = {})
{
    return gui::wrapTextBoxLines(paragraphs, indent, width, tenPerCharacter);
}

TEST(TextBoxLayout, LineBreaksMakeParagraphsWithoutTheirOuterBlanks)
{
    struct Case {
        const char* text;
        Lines paragraphs;
    };
    const Case cases[] = {
        {"one<LF>two", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one<lf>two", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\rtwo", {"one\rtwo"}},
        {"one<Lf>two", {"one<Lf>two"}},
        {"   lead and  trail   ", {"lead and  trail"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a<LF>  <LF>b\n", {"a", "", "b", ""}},
        {"", {""}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(gui::textBoxParagraphs(each.text), each.paragraphs);
    }
}

TEST(TextBoxLayout, WordsWrapWithABlankAfterEachAndTheIndentOnContinuationLines)
{
    struct Case {
        const char* name;
        Lines paragraphs;
        int width;
        const char* indent;
        Lines lines;
    };
    const Case cases[] = {
        {"a line breaks before the word that does not fit", {"aa bb cc"}, 50, "", {"aa bb ", "cc "}},
        {"a fit may use the whole width", {"aa bb"}, 50, "", {"aa bb "}},
        {"runs of blanks part words once", {"aa    bb"}, 80, "", {"aa bb "}},
        {"continuation lines are indented, the fit counted without the indent", {"aaaa bbbb cccc"}, 40, "   ",
            {"aaaa ", "   bbbb ", "   cccc "}},
        {"a paragraph of one line is not indented", {"aaaa bbbb"}, 100, "   ", {"aaaa bbbb "}},
        {"each paragraph starts without indent", {"aaaa bbbb", "cccc"}, 40, "->",
            {"aaaa ", "->bbbb ", "cccc "}},
        {"an empty paragraph is an empty line", {"aa", "", "bb"}, 50, "", {"aa ", "", "bb "}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(wrapped(each.paragraphs, each.width, each.indent), each.lines);
    }
}

TEST(TextBoxLayout, AWordTooWideIsShortenedInItsMiddleOnALineOfItsOwn)
{
    struct Case {
        const char* name;
        Lines paragraphs;
        int width;
        Lines lines;
    };
    const Case cases[] = {
        // a,.,j is 50 wide: the first form that fits.
        {"the beginning, dots and the end", {"abcdefghij"}, 50, {"a...j", ""}},
        {"the lines around it stay", {"xx abcdefghij yy"}, 70, {"xx ", "ab...ij", "yy "}},
        {"an odd length keeps more of the end", {"abcdefghi"}, 70, {"a...hi", ""}},
        {"characters are never cut apart", {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC"}, 50,
            {"\xC3\xA4...\xC3\xBC", ""}},
        // The marker alone (30) fits, but nothing of the word does.
        {"down to the marker", {"abcde"}, 30, {"...", ""}},
        // Narrower than the marker itself: the shortening still ends.
        {"an area narrower than the marker", {"abcdefghij"}, 20, {"...", ""}},
        {"an area of no width", {"ab cd"}, 0, {"...", "...", ""}},
        {"a negative width", {"abcdefghij"}, -110, {"...", ""}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(wrapped(each.paragraphs, each.width), each.lines);
    }
}

} // namespace
