// The about box's information list: its entries in their order and formats
// in both languages, and the geodetic library's notice as the list shows it,
// for notices of one, two and many lines and for failed library calls.
#include "dialogs/about_text.h"
#include "frame/language_texts.h"
#include "shipped_languages.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using AboutText = testsupport::ShippedLanguagesTest;

dialogs::AboutFacts someFacts()
{
    dialogs::AboutFacts facts;
    facts.programDir = "/opt/Tessaric/bin/";
    facts.userDir = "/home/ann/.local/share/Tessaric/";
    facts.libraryVersion = "Sondrik 1.0.0";
    facts.kitVersion = 12.05;
    facts.runtimeCode = 27;
    facts.operatingSystem = "Linux 6.1.0-18-amd64 x86_64";
    facts.totalMemory = 8589934592.0; // 8388608 KB
    facts.availableMemory = 1536.6 * 1024; // rounds to 1537 KB
    facts.memoryLoad = 42.4;
    return facts;
}

TEST_F(AboutText, TheListHoldsTheNineEntriesInOrderThenAnEmptyLineAndTheNotice)
{
    struct Case {
        const char* language;
        const char* entries;
    };
    const Case cases[] = {
        {"eng",
            "Program directory:\r\n\t/opt/Tessaric/bin/\r\n"
            "User directory:\r\n\t/home/ann/.local/share/Tessaric/\r\n"
            "User data directory:\r\n\t/home/ann/.local/share/Tessaric/UserData/\r\n"
            "Version of Sondrik:\r\n\tSondrik 1.0.0\r\n"
            "Version of Plotwerk:\r\n\t12.05 QD27\r\n"
            "Operating system:\r\n\tLinux 6.1.0-18-amd64 x86_64\r\n"
            "Total memory:\r\n\t8388608 KB\r\n"
            "Available memory:\r\n\t1537 KB\r\n"
            "Memory load:\r\n\t42%\r\n"},
        {"ger",
            "Programmverzeichnis:\r\n\t/opt/Tessaric/bin/\r\n"
            "Benutzerverzeichnis:\r\n\t/home/ann/.local/share/Tessaric/\r\n"
            "Verzeichnis der Benutzerdaten:\r\n\t/home/ann/.local/share/Tessaric/UserData/\r\n"
            "Version von Sondrik:\r\n\tSondrik 1.0.0\r\n"
            "Version von Plotwerk:\r\n\t12.05 QD27\r\n"
            "Betriebssystem:\r\n\tLinux 6.1.0-18-amd64 x86_64\r\n"
            "Gesamter Arbeitsspeicher:\r\n\t8388608 KB\r\n"
            "Verfügbarer Arbeitsspeicher:\r\n\t1537 KB\r\n"
            "Speicherauslastung:\r\n\t42%\r\n"},
    };
    // Notices of one, two and many lines, and what follows the empty line.
    const std::pair<const char*, const char*> notices[] = {
        {"One line of Sondrik.", "One line of Tessaric."},
        {"Header\r\nSecond line of Sondrik.", "Second line of Sondrik."},
        {"Header\r\nSecond line.\r\nThe rest\r\nof Sondrik.", "Second line.\r\nThe rest of Tessaric."},
    };
    for (const Case& c : cases) {
        frame::g_language = c.language;
        const frame::NumberedTexts texts = frame::GETSPRACHFILETEXT("DLGURHEBER");
        for (const auto& [notice, shown] : notices) {
            EXPECT_EQ(
                dialogs::informationList(texts, someFacts(), notice), std::string(c.entries) + "\r\n" + shown)
                << c.language << ": " << notice;
        }
    }
}

TEST_F(AboutText, FailedLibraryCallsLeaveTheirPlacesEmpty)
{
    dialogs::AboutFacts facts = someFacts();
    facts.libraryVersion = dialogs::libraryText([](char**) -> int32_t { return 0; });
    const std::string list = dialogs::informationList(
        frame::GETSPRACHFILETEXT("DLGURHEBER"), facts, dialogs::libraryText([](char** text) {
            *text = nullptr;
            return int32_t{1};
        }));
    EXPECT_NE(list.find("Version of Sondrik:\r\n\t\r\nVersion of Plotwerk:"), std::string::npos) << list;
    EXPECT_TRUE(list.ends_with("Memory load:\r\n\t42%\r\n\r\n")) << list;

    static char given[] = "Sondrik 1.0.0";
    EXPECT_EQ(dialogs::libraryText([](char** text) {
        *text = given;
        return int32_t{1};
    }),
        "Sondrik 1.0.0");
}

TEST(AboutNotice, DropsTheFirstLineKeepsTheSecondAndWrapsTheRest)
{
    struct Case {
        const char* what;
        const char* notice;
        const char* shown;
    };
    const Case cases[] = {
        {"one line: all of it is the rest, not a character lost",
            "Sondrik reads grids and Sondrik writes them.", "Tessaric reads grids and Tessaric writes them."},
        {"one long line, wrapped",
            "Sondrik reads NTv2 grid files and enters polygonal validity areas into them.",
            "Tessaric reads NTv2 grid files and enters\r\npolygonal validity areas into them."},
        {"two lines: the second alone, as it is, however long",
            "Sondrik 1.0\r\nSondrik keeps its name in the second line, however long that line is.",
            "Sondrik keeps its name in the second line, however long that line is."},
        {"two lines ending in a line break", "Sondrik 1.0\r\nThe second line.\r\n", "The second line.\r\n"},
        {"many lines: short lines join, a long one splits at a blank",
            "Sondrik 1.0\r\nThe second line names Sondrik.\r\nThird line.\r\nFourth line of Sondrik.\r\n"
            "The fifth line is longer than forty-nine characters in all.",
            "The second line names Sondrik.\r\n"
            "Third line. Fourth line of Tessaric. The fifth\r\n"
            "line is longer than forty-nine characters in all."},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::preparedNotice(c.notice), c.shown) << c.what;
}

} // namespace
