// Print jobs on the PDF printer, read back with poppler's tools: the pages
// hold their text in order and vector figures (no page-sized picture), the
// pixels lie where a memory DC puts them, and a job succeeds only when its
// file was really written.
#include "gdi_test_support.h"
#include "pdf_reader.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/print/print_jobs.h"
#include "win/print/printer_dc.h"
#include "win/test/gdi_recorder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace gditest;
namespace fs = std::filesystem;

using Page = std::function<void(HDC)>;

class PdfPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::pdfToolsPresent())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages, pdftoppm, pdfinfo)");
    }

    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }

    // Prints the pages into `file`; whether the job succeeded.
    static bool print(
        const std::string& file, const std::vector<Page>& pages, const DEVMODEA* settings = nullptr)
    {
        const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, file.c_str(), settings);
        if (!dc)
            return false;
        DOCINFOA info;
        info.lpszDocName = "Test job";
        bool printed = StartDocA(dc, &info) > 0;
        for (const Page& page : pages) {
            if (!printed)
                break;
            printed = StartPage(dc) > 0;
            if (printed) {
                page(dc);
                printed = EndPage(dc) > 0;
            }
        }
        printed = printed ? EndDoc(dc) > 0 : (AbortDoc(dc), false);
        DeleteDC(dc);
        return printed;
    }

private:
    testsupport::TempDir m_dir;
};

void textLine(HDC dc, int y, const char* text)
{
    TextOutA(dc, 600, y, text, static_cast<int>(std::strlen(text)));
}

HFONT arial(int pixels, int escapement = 0, LONG weight = FW_NORMAL)
{
    return CreateFontA(-pixels, 0, escapement, escapement, weight, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

TEST_F(PdfPrinting, TextComesOutLineByLineOnItsPages)
{
    const std::string file = path("text.pdf");
    ASSERT_TRUE(print(file,
        {[](HDC dc) {
             const Selected font(dc, arial(100));
             textLine(dc, 600, "Alpha line");
             textLine(dc, 1000, "Beta line");
             textLine(dc, 1400, "Gamma line");
         },
            [](HDC dc) {
                const Selected font(dc, arial(100));
                textLine(dc, 600, "Delta line");
            }}));
    EXPECT_EQ(testsupport::pdfPageCount(file), 2);
    const QSizeF a4 = testsupport::pdfPageSize(file);
    EXPECT_NEAR(a4.width(), 595.3, 1);
    EXPECT_NEAR(a4.height(), 841.9, 1);
    const std::string text = testsupport::pdfText(file);
    const size_t alpha = text.find("Alpha line");
    const size_t beta = text.find("Beta line");
    const size_t gamma = text.find("Gamma line");
    const size_t pageBreak = text.find('\f');
    const size_t delta = text.find("Delta line");
    ASSERT_NE(delta, std::string::npos) << text;
    EXPECT_LT(alpha, beta);
    EXPECT_LT(beta, gamma);
    EXPECT_LT(gamma, pageBreak);
    EXPECT_LT(pageBreak, delta);
}

TEST_F(PdfPrinting, AVectorDrawingHoldsNoPictureAndABlitExactlyOne)
{
    const Page drawing = [](HDC dc) {
        const Selected brush(dc, CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 160)));
        Rectangle(dc, 0, 0, 4000, 6000);
        Ellipse(dc, 500, 500, 3500, 5500);
        const Selected font(dc, arial(200));
        textLine(dc, 3000, "Vector");
    };
    const std::string vector = path("vector.pdf");
    ASSERT_TRUE(print(vector, {drawing}));
    EXPECT_TRUE(testsupport::pdfImages(vector).empty());

    Canvas bitmap(40, 20, kRed);
    const std::string blit = path("blit.pdf");
    ASSERT_TRUE(print(blit, {[&](HDC dc) {
        drawing(dc);
        StretchBlt(dc, 600, 4000, 2000, 1000, bitmap.dc(), 0, 0, 40, 20, SRCCOPY);
    }}));
    const std::vector<testsupport::PdfImage> images = testsupport::pdfImages(blit);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].type, "image");
    EXPECT_EQ(images[0].width, 40);
    EXPECT_EQ(images[0].height, 20);
}

// Whether `page` shows what `expected` shows, away from its edges: every
// pixel whose eight neighbours have its colour in `expected` has it on the
// page too (the page's renderer may round an edge either way; glyphs, which
// another renderer draws, may differ in a few pixels more: `glyphs`), and
// most pixels of `ink` keep it.
void expectSamePicture(const QImage& expected, const QImage& page, COLORREF ink, bool glyphs)
{
    ASSERT_EQ(page.size(), expected.size());
    int differing = 0;
    int inked = 0;
    int inkKept = 0;
    for (int y = 1; y + 1 < expected.height(); ++y) {
        for (int x = 1; x + 1 < expected.width(); ++x) {
            const COLORREF here = Canvas::colorAt(expected, x, y);
            if (here == ink) {
                ++inked;
                inkKept += Canvas::colorAt(page, x, y) == ink;
            }
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    inside = inside && Canvas::colorAt(expected, x + dx, y + dy) == here;
            }
            if (inside && Canvas::colorAt(page, x, y) != here)
                ++differing;
        }
    }
    EXPECT_LE(differing, glyphs ? inked / 50 : 0);
    EXPECT_GT(inked, 100);
    EXPECT_GE(inkKept, inked * 9 / 10);
}

TEST_F(PdfPrinting, PixelsLieWhereAMemoryDcPutsThem)
{
    struct Case {
        const char* name;
        Page draw;
        COLORREF ink;
        bool glyphs = false;
    };
    const Case cases[] = {
        {"a hatched rectangle",
            [](HDC dc) {
                const Selected brush(dc, CreateHatchBrush(HS_FDIAGONAL, kRed));
                SetBkColor(dc, RGB(200, 200, 255));
                Rectangle(dc, 10, 10, 190, 150);
            },
            kRed, false},
        {"a turned text",
            [](HDC dc) {
                const Selected font(dc, arial(60, 300, FW_BOLD));
                SetTextColor(dc, kBlue);
                SetBkMode(dc, TRANSPARENT);
                TextOutA(dc, 20, 140, "Turned", 6);
            },
            kBlue, true},
        {"a clipped ellipse",
            [](HDC dc) {
                POINT origin;
                GetViewportOrgEx(dc, &origin);
                const HRGN clip = CreateRectRgn(origin.x + 30, origin.y + 20, origin.x + 140, origin.y + 100);
                SelectClipRgn(dc, clip);
                DeleteObject(clip);
                const Selected brush(dc, CreateSolidBrush(kGreen));
                Ellipse(dc, 10, 10, 190, 150);
            },
            kGreen, false},
    };
    // On the page the drawing starts at (800, 800): hatches keep their phase.
    const QRect area(800, 800, 200, 160);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string file = path("pixels.pdf");
        ASSERT_TRUE(print(file, {[&](HDC dc) {
            SetViewportOrgEx(dc, area.left(), area.top(), nullptr);
            each.draw(dc);
        }}));
        Canvas canvas(area.width(), area.height());
        each.draw(canvas.dc());
        expectSamePicture(canvas.image(), testsupport::pdfPage(file, 600, 1, area), each.ink, each.glyphs);
    }
}

TEST_F(PdfPrinting, PagePositionsReachBeyondSixteenBits)
{
    DEVMODEA banner;
    banner.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    banner.dmPaperWidth = 1000;
    banner.dmPaperLength = 15000;
    const std::string file = path("banner.pdf");
    ASSERT_TRUE(print(file, {[](HDC dc) {
        ASSERT_GT(GetDeviceCaps(dc, VERTRES), 35000);
        const Selected font(dc, arial(100));
        TextOutA(dc, 100, 100, "Top", 3);
        TextOutA(dc, 100, 34000, "Far down", 8);
    }},
        &banner));
    const std::string text = testsupport::pdfText(file);
    EXPECT_NE(text.find("Top"), std::string::npos);
    EXPECT_NE(text.find("Far down"), std::string::npos);
    EXPECT_NEAR(testsupport::pdfPageSize(file).height(), 1500 / 25.4 * 72, 1);
}

TEST_F(PdfPrinting, TheRecorderHearsThePrinterDc)
{
    const std::string file = path("recorded.pdf");
    const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, file.c_str(), nullptr);
    ASSERT_NE(dc, nullptr);
    win::test::GdiRecorder recorder(dc);
    DOCINFOA info;
    info.lpszDocName = "Recorded";
    StartDocA(dc, &info);
    StartPage(dc);
    Rectangle(dc, 10, 9, 31, 20);
    EndPage(dc);
    EndDoc(dc);
    EXPECT_EQ(recorder.texts(),
        (std::vector<std::string>{
            "StartDocA(\"Recorded\")", "StartPage()", "Rectangle(10,9,31,20)", "EndPage()", "EndDoc()"}));
    DeleteDC(dc);
}

TEST_F(PdfPrinting, TheDocumentsNameAndOutputComeWithTheJob)
{
    const std::string port = path("port.pdf");
    const std::string output = path("output.pdf");
    const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, port.c_str(), nullptr);
    DOCINFOA info;
    info.lpszDocName = "Named job";
    info.lpszOutput = output.c_str();
    ASSERT_GT(StartDocA(dc, &info), 0);
    StartPage(dc);
    EndPage(dc);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_FALSE(fs::exists(port));
    EXPECT_TRUE(fs::exists(output));
}

TEST_F(PdfPrinting, AnOutputThatCannotBeWrittenFailsTheJobAtItsStart)
{
    const std::string folder = path("");
    std::ofstream(path("file.txt")) << "x";
    std::ofstream(path("locked.pdf")) << "old";
    ::chmod(path("locked.pdf").c_str(), 0444);
    struct Case {
        const char* name;
        std::string output;
    };
    const Case cases[] = {
        {"no file named", ""},
        {"a missing folder", path("missing/out.pdf")},
        {"a folder", folder},
        {"below a file", path("file.txt/out.pdf")},
        {"a read-only file", path("locked.pdf")},
        // A file system that takes no file, whoever asks.
        {"a read-only file system", "/proc/tessaric-test.pdf"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, each.output.c_str(), nullptr);
        ASSERT_NE(dc, nullptr);
        DOCINFOA info;
        SetLastError(0);
        EXPECT_EQ(StartDocA(dc, &info), SP_ERROR);
        EXPECT_NE(GetLastError(), 0u);
        EXPECT_EQ(StartPage(dc), SP_ERROR);
        DeleteDC(dc);
    }
    EXPECT_FALSE(fs::exists(path("missing")));
    std::ifstream locked(path("locked.pdf"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(locked), {}), "old");
    // No file is left of any attempt.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(PdfPrinting, AJobSucceedsOnlyWhenItsFileWasWritten)
{
    // The folder goes while the job runs: the job's end fails.
    const std::string folder = path("gone");
    fs::create_directory(folder);
    const std::string file = folder + "/out.pdf";
    const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, file.c_str(), nullptr);
    DOCINFOA info;
    ASSERT_GT(StartDocA(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    Rectangle(dc, 0, 0, 100, 100);
    ASSERT_GT(EndPage(dc), 0);
    fs::remove(folder);
    SetLastError(0);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_NE(GetLastError(), 0u);
    DeleteDC(dc);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PdfPrinting, AnAbandonedJobLeavesTheOldFileAsItWas)
{
    const std::string file = path("kept.pdf");
    std::ofstream(file) << "old";
    for (const bool abortFirst : {true, false}) {
        SCOPED_TRACE(abortFirst ? "AbortDoc" : "DeleteDC");
        const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, file.c_str(), nullptr);
        DOCINFOA info;
        ASSERT_GT(StartDocA(dc, &info), 0);
        StartPage(dc);
        Rectangle(dc, 0, 0, 100, 100);
        if (abortFirst) {
            EXPECT_GT(AbortDoc(dc), 0);
        }
        DeleteDC(dc);
        std::ifstream kept(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    }
}

TEST_F(PdfPrinting, CallsOutOfOrderFail)
{
    const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, path("order.pdf").c_str(), nullptr);
    DOCINFOA info;
    for (const auto& [name, step] : std::vector<std::pair<const char*, std::function<int()>>>{
             {"StartPage before the document", [&] { return StartPage(dc); }},
             {"EndPage before the document", [&] { return EndPage(dc); }},
             {"EndDoc before the document", [&] { return EndDoc(dc); }},
             {"AbortDoc before the document", [&] { return AbortDoc(dc); }},
         }) {
        SCOPED_TRACE(name);
        SetLastError(0);
        EXPECT_EQ(step(), SP_ERROR);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    ASSERT_GT(StartDocA(dc, &info), 0);
    EXPECT_EQ(StartDocA(dc, &info), SP_ERROR);
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    // The open page ends with the document.
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(testsupport::pdfPageCount(path("order.pdf")), 1);

    Canvas memory(4, 4);
    SetLastError(0);
    EXPECT_EQ(StartDocA(memory.dc(), &info), SP_ERROR);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

} // namespace
