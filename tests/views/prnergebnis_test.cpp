// The result listing: the three panes on as many pages as they need, with
// the header on page 1, the empty line before the shapefile and output
// panes on every page that reaches them, the page footers, and the page
// layout of either orientation. Positions are checked on the printer's
// text calls (y up from the page's lower edge), the order and the pages in
// the PDF file as pdftotext reads it.
#include "pdf_reader.h"
#include "printout_fixture.h"
#include "skip_or_fail.h"
#include "views/prnergebnis.h"
#include "win/test/gdi_recorder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

using printtest::numberedLines;
using views::PRNERGEBNIS;

struct PrintedText {
    long long x = 0;
    long long y = 0; // up from the page's lower edge
    int page = 0;
};

class ResultListing : public printtest::PrintoutTest {
protected:
    // Prints the listing; each text printed with where and on which page.
    std::map<std::string, PrintedText> print(int pageHeight)
    {
        PRNERGEBNIS printout;
        EXPECT_TRUE(printout.ISVALID());
        win::test::GdiRecorder recorder(printout.HANDLE());
        EXPECT_TRUE(printout.START());
        std::map<std::string, PrintedText> printed;
        int page = 1;
        for (const win::test::GdiCallRecord& call : recorder.calls("TextOutA")) {
            printed[call.textArg] = {call.args[0], pageHeight - call.args[1], page};
            if (call.textArg.starts_with("Seite "))
                ++page;
        }
        pages = page - 1;
        return printed;
    }
    void expectLines(const std::map<std::string, PrintedText>& printed, const std::string& name, int first,
        int last, long long x, long long y, int page)
    {
        for (int line = first; line <= last; ++line) {
            const std::string text = name + " " + std::to_string(line);
            SCOPED_TRACE(text);
            ASSERT_TRUE(printed.contains(text));
            EXPECT_EQ(printed.at(text).x, x);
            EXPECT_EQ(printed.at(text).y, y - (line - first) * lineHeight);
            EXPECT_EQ(printed.at(text).page, page);
        }
    }

    printtest::FakeDataWindow data;
    int pages = 0;
    long long lineHeight = 0;
};

TEST_F(ResultListing, ThreeShortPanesFillOnePortraitPage)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext)");
    const std::string file = printInto("listing.pdf");
    data.fill(1, numberedLines("NTv2", 10));
    data.fill(2, numberedLines("Shape", 10));
    data.fill(3, numberedLines("Output", 10));
    // 66 lines between margins of 7 % above and below: 6138 down to 462,
    // 87 pixels a line; the first line at 6225, the last at 549.
    lineHeight = 87;
    const auto printed = print(6600);
    EXPECT_EQ(pages, 1);
    ASSERT_TRUE(printed.contains("Tessaric"));
    EXPECT_EQ(printed.at("Tessaric").y, 6225 - 87);
    // The text starts 10 % of the width in; each pane after the first
    // leaves an empty line.
    expectLines(printed, "NTv2", 1, 10, 480, 6225 - 5 * 87, 1);
    expectLines(printed, "Shape", 1, 10, 480, 6225 - 16 * 87, 1);
    expectLines(printed, "Output", 1, 10, 480, 6225 - 27 * 87, 1);
    ASSERT_TRUE(printed.contains("Seite 1"));
    EXPECT_EQ(printed.at("Seite 1").y, 549 - 3 * 87);
    ASSERT_TRUE(printed.contains(printtest::kShellCaption));
    EXPECT_EQ(printed.at(printtest::kShellCaption).y, 66);

    const std::string text = testsupport::pdfText(file);
    EXPECT_EQ(testsupport::pdfPageCount(file), 1);
    printtest::expectInOrder(text,
        {"Tessaric", "NTv2 1", "NTv2 10", "Shape 1", "Shape 10", "Output 1", "Output 10", "Seite 1",
            printtest::kShellCaption});
    EXPECT_TRUE(testsupport::pdfImages(file).empty());
}

TEST_F(ResultListing, APageThatContinuesAPaneLeavesItsEmptyLineAgain)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext)");
    const std::string file = printInto("long.pdf");
    data.fill(1, numberedLines("NTv2", 40));
    data.fill(2, numberedLines("Shape", 40));
    data.fill(3, numberedLines("Output", 5));
    lineHeight = 87;
    const auto printed = print(6600);
    EXPECT_EQ(pages, 2);
    expectLines(printed, "NTv2", 1, 40, 480, 6225 - 5 * 87, 1);
    // The last line that fits stands a line above the footer's area (636).
    expectLines(printed, "Shape", 1, 19, 480, 6225 - 46 * 87, 1);
    // Page 2 starts two lines below its top, and leaves the shapefile
    // pane's empty line first.
    expectLines(printed, "Shape", 20, 40, 480, 6225 - 3 * 87, 2);
    expectLines(printed, "Output", 1, 5, 480, 6225 - 25 * 87, 2);
    EXPECT_FALSE(printed.contains("Tessaric") && printed.at("Tessaric").page == 2);
    EXPECT_EQ(printed.at("Seite 2").y, 549 - 3 * 87);

    const std::string text = testsupport::pdfText(file);
    EXPECT_EQ(testsupport::pdfPageCount(file), 2);
    printtest::expectInOrder(text, {"Shape 19", "Seite 1", "Shape 20", "Seite 2"});
}

TEST_F(ResultListing, ALandscapePageHasFortySixLines)
{
    printInto("landscape.pdf", true);
    data.fill(1, numberedLines("NTv2", 45));
    data.fill(2, {"Shape 1"});
    data.fill(3, {"Output 1"});
    // 46 lines between margins of 10 % above and below: 4320 down to 480, 85
    // pixels a line; the first line at 4405, the last at 565; the text
    // starts 7 % of the width in.
    lineHeight = 85;
    const auto printed = print(4800);
    EXPECT_EQ(pages, 2);
    expectLines(printed, "NTv2", 1, 40, 462, 4405 - 5 * 85, 1);
    expectLines(printed, "NTv2", 41, 45, 462, 4405 - 2 * 85, 2);
    EXPECT_EQ(printed.at("Seite 1").y, 565 - 3 * 85);
}

TEST_F(ResultListing, AMissingPaneIsLeftOutWithItsEmptyLine)
{
    printtest::FakeDataWindow withoutShape({true, false, true});
    printInto("two.pdf");
    withoutShape.fill(1, numberedLines("NTv2", 3));
    withoutShape.fill(3, numberedLines("Output", 3));
    lineHeight = 87;
    const auto printed = print(6600);
    EXPECT_EQ(pages, 1);
    expectLines(printed, "NTv2", 1, 3, 480, 6225 - 5 * 87, 1);
    expectLines(printed, "Output", 1, 3, 480, 6225 - 9 * 87, 1);
}

TEST_F(ResultListing, PrintingThePanesSucceedsOnlyWhenTheFileIsWritten)
{
    data.fill(1, {"NTv2 1"});
    const std::string file = printInto("written.pdf");
    EXPECT_TRUE(views::printResultPanes());
    EXPECT_TRUE(std::filesystem::exists(file));

    // A printer whose file cannot be made: the job can start but fails, and
    // says so.
    gui::PRINTINGDEVICE unwritable("PDF,PDF," + (dir.path() / "no such folder" / "listing.pdf").string());
    frame::g_printer = unwritable;
    EXPECT_TRUE(PRNERGEBNIS().ISVALID());
    EXPECT_FALSE(views::printResultPanes());
}

} // namespace
