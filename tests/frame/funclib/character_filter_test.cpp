// FASTANSISELECT on UTF-8 text: classes as code points, case, transliteration,
// the dropped characters and the code-page option.
#include "frame/funclib/character_filter.h"
#include "test_names.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using frame::FASTANSISELECT;

struct Case {
    const char* what;
    std::string text;
    std::uint32_t flags;
    std::string expected;
};

class CharacterFilter : public testing::TestWithParam<Case> { };

TEST_P(CharacterFilter, KeepsTheChosenClasses)
{
    const Case& each = GetParam();
    EXPECT_EQ(FASTANSISELECT(each.text, each.flags), each.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterFilter,
    testing::Values(
        // The edge cases of the filter.
        Case{"digits, a-z and U+00DF-U+00FF", "Ab1-ä", 0x0450, "b1ä"},
        Case{"with A-Z", "Ab1-ä", 0x0470, "Ab1ä"}, Case{"transliterated", "Äpfel", 0x00100260, "Aepfel"},
        Case{"transliterated in upper case", "Äpfel", 0x00140260, "AEPFEL"},
        Case{"ß becomes SS in upper case", "Straße", 0x00140460, "STRASSE"},
        Case{"? for what is dropped", "a1b2", 0x00400010, "?1?2"},
        Case{"a space rather than ?", "a1b2", 0x00600010, " 1 2"},
        Case{"no flags: unchanged", "Ab1-ä", 0, "Ab1-ä"}, Case{"empty text", "", 0x0450, ""},
        // Each class, at its edges.
        Case{"NUL", std::string("a\0b", 3), 0x0001, std::string("\0", 1)},
        Case{"control characters", "\x01\x1F ", 0x0002, "\x01\x1F"}, Case{"space", "a b", 0x0004, " "},
        Case{"ASCII punctuation and DEL", "!/09:@AZ[`az{\x7F", 0x0008, "!/:@[`{\x7F"},
        Case{"underscore alone", "a_-b", 0x1000, "_"},
        Case{"U+0080 to U+009F", "\u007F\u0080\u009F\u00A0", 0x0080, "\u0080\u009F"},
        Case{"U+00A0 to U+00BF", "\u009F\u00A0\u00BF\u00C0", 0x0100, "\u00A0\u00BF"},
        Case{"U+00C0 to U+00DE", "\u00BF\u00C0×\u00DE\u00DF", 0x0200, "\u00C0×\u00DE"},
        Case{"U+00DF to U+00FF", "\u00DEß÷ÿ", 0x0400, "ß÷ÿ"},
        Case{"the special eight", "ŠŒŽšœžŸ¢€", 0x0800, "ŠŒŽšœžŸ¢"},
        Case{"above U+00FF no class but the special eight", "Ωa€Ž", 0xFFFF, "aŽ"},
        Case{"a stray byte is no character", "a\xE4z", 0x00400040, "a?z"},
        // Case conversion applies only with the classes it belongs to.
        Case{"upper case", "abz äþ", 0x00040440, "ABZÄÞ"},
        Case{"upper case needs a lower-case class", "abc", 0x00040020, ""},
        Case{"lower case", "ABZ ÀÞ", 0x00080220, "abzàþ"},
        Case{"÷ and × are no letters", "÷×", 0x000C0660, "÷×"},
        Case{"ß and ÿ have no upper case", "ßÿ", 0x00040400, "ßÿ"},
        // Transliteration.
        Case{"every upper-case letter", "ÀÁÂÃÄÅÆÇÈÐÑÖØÜÝÞ", 0x00100200, "AAAAAeAAeCEDhNOeOeUeYTh"},
        Case{"every lower-case letter", "àæçðñöøüýþÿß", 0x00100400, "aaecdhnoeoeueythyss"},
        Case{"upper case: second letter too, ÿ stays", "æÿ", 0x00140400, "AEy"},
        Case{"× and ÷ stay", "×÷", 0x00100600, "×÷"},
        Case{"the special eight transliterated", "ŠŒŽšœžŸ¢", 0x00100800, "SOZsozyc"},
        Case{"¢ as a symbol is left alone", "¢", 0x00100100, "¢"},
        Case{"transliteration needs a Latin-1 class", "Ä", 0x00100020, ""},
        // Code pages.
        Case{"from code page 850",
            "Stra\xE1"
            "e \x84",
            0x00150464, "STRASSE AE"},
        Case{"UTF-8 is taken as it is", "Straße", 0x00020440, "traße"}),
    [](const testing::TestParamInfo<Case>& info) { return testsupport::testNameOf(info.param.what); });

} // namespace
