// Mnemonic letters per level, as a table of captions before and after.
#include "shell/menu_mnemonics.h"
#include "test_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using frame::MnemonicCaption;

// Tests assignMnemonics, which marks one letter in each caption with '&' and changes the captions
// in place. Each Case pairs a mode number and captions with their levels with the captions
// expected afterwards, and the parametrised test runs them all. Letters are unique only among
// captions of the same level. Mode 0 strips marks, mode 1 keeps a translator's mark when its
// letter is still free, and mode 2 and any higher mode throw the marks away and choose anew.
struct Case {
    const char* what;
    std::uint16_t mode;
    std::vector<MnemonicCaption> captions;
    std::vector<std::string> expected;
};

// Puts every caption on level 0, so all of them compete for the same letters.
std::vector<MnemonicCaption> oneLevel(std::initializer_list<const char*> captions)
{
    std::vector<MnemonicCaption> made;
    for (const char* each : captions)
        made.push_back({0, each});
    return made;
}

class Mnemonics : public testing::TestWithParam<Case> { };

TEST_P(Mnemonics, EachCaptionOfALevelGetsALetterOfItsOwn)
{
    // Copied out of the parameter, because assignMnemonics rewrites the captions it is given.
    Case each = GetParam();
    frame::assignMnemonics(each.captions, each.mode);
    std::vector<std::string> got;
    for (const MnemonicCaption& caption : each.captions)
        got.push_back(caption.caption);
    EXPECT_EQ(got, each.expected);
}

// Each case's description becomes its test name through testNameOf. In the first case, D is taken
// by Datei, so Drucken moves to its next free letter r, while Ende still gets its own E. Where no
// letter is left, as for "A" after "Ab" and "Ba", the caption stays without a mark.
INSTANTIATE_TEST_SUITE_P(Cases, Mnemonics,
    testing::Values(Case{"first letters stay free for their captions", 2,
                        oneLevel({"Datei", "Drucken", "Ende"}), {"&Datei", "D&rucken", "&Ende"}},
        Case{"mode 2 removes the translator's marks", 2, oneLevel({"&Datei", "&Drucken"}),
            {"&Datei", "D&rucken"}},
        Case{"mode 1 drops a mark whose letter is taken", 1, oneLevel({"&Datei", "&Drucken"}),
            {"&Datei", "D&rucken"}},
        Case{"mode 1 keeps a free mark anywhere", 1, oneLevel({"Da&tei", "Drucken"}), {"Da&tei", "&Drucken"}},
        Case{"mode 1 drops a mark before a hyphen", 1, oneLevel({"&-Test"}), {"-&Test"}},
        Case{"mode 1 drops a mark at the end", 1, oneLevel({"Test&"}), {"&Test"}},
        Case{"a caption of a hyphen gets none", 2, oneLevel({"-"}), {"-"}},
        Case{"every character taken or reserved", 2, oneLevel({"Ab", "Ba", "A"}), {"&Ab", "&Ba", "A"}},
        Case{"levels do not share letters", 2, {{0, "Datei"}, {1, "Datei"}, {1, "Daten"}},
            {"&Datei", "&Datei", "D&aten"}},
        Case{"mode 0 removes marks and adds none", 0, oneLevel({"&Datei", "Drucken"}), {"Datei", "Drucken"}},
        Case{"any mode above 1 is mode 2", 0xFFFF, oneLevel({"&Datei", "&Drucken"}), {"&Datei", "D&rucken"}},
        Case{"accented letters are letters", 2, oneLevel({"Über", "Öl", "Ölen"}), {"&Über", "&Öl", "Ö&len"}},
        Case{"signs and other scripts are skipped", 2, oneLevel({"×2", "Ωmega"}), {"×&2", "Ω&mega"}},
        Case{"case does not count", 2, oneLevel({"abc", "Axe"}), {"&abc", "A&xe"}},
        Case{"an empty caption is left alone", 1, oneLevel({"", "&"}), {"", ""}}),
    [](const testing::TestParamInfo<Case>& info) { return testsupport::testNameOf(info.param.what); });

} // namespace
