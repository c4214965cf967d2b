// A note window's lines, measured with a stand-in font whose every
// character is 6 pixels wide, so that a wrap width of 100 pixels holds 16
// characters.
#include "dialogs/note_text_layout.h"
#include "rt/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

int sixPixelsEach(std::string_view line)
{
    return static_cast<int>(rt::utf8::length(line)) * 6;
}

struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

TEST(NoteTextLayout, BreaksWrapsAndShortens)
{
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123"; // 30 characters: 180 pixels
    const std::string umlauts = "äöüäöüäöüäöüäöüäöüäöüäöüäöüäöü"; // 30 characters too
    const std::vector<Case> cases = {
        {"one line with its blank", "Hello world", {"Hello world "}},
        {"<LF> between two sentences", "One.<LF>Two.", {"One. ", "Two. "}},
        {"CR LF, <lf> and a line feed", "One\r\nTwo<lf>Three\nFour", {"One ", "Two ", "Three ", "Four "}},
        {"runs of blanks are one, ends trimmed", "  two   blanks  ", {"two blanks "}},
        {"a trailing break ends in an empty line", "The end<LF>", {"The end ", ""}},
        {"two breaks make an empty line between", "A<LF><LF>B", {"A ", "", "B "}},
        {"an empty text", "", {"Wait! "}},
        {"a blank text is one empty line", "   ", {""}},
        {"wraps where the next word would not fit", "aaaaaaa bbbbbbb ccccccc",
            {"aaaaaaa bbbbbbb ", "ccccccc "}},
        {"a line exactly as wide as the wrap", "aaaaaaaaaaaaaaaa b", {"aaaaaaaaaaaaaaaa ", "b "}},
        {"an over-wide word between words", "ab " + alphabet + " cd", {"ab ", "abcdef...yz0123", "cd "}},
        {"an over-wide word alone", alphabet, {"abcdef...yz0123", ""}},
        {"shortened by characters, not bytes", umlauts, {"äöüäöü...äöüäöü", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::layOutNoteText(c.text, 100, sixPixelsEach), c.lines) << c.what;
}

TEST(NoteTextLayout, AWordThatCannotFitKeepsOnlyTheGap)
{
    // Even "..." alone is wider than 12 pixels: every character goes.
    EXPECT_EQ(dialogs::layOutNoteText("abcdefgh", 12, sixPixelsEach), (std::vector<std::string>{"...", ""}));
}

} // namespace
