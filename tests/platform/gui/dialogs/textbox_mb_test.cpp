// The multi-button text box: where its buttons, text and image stand, how it
// sizes itself, which result each way of ending it gives, what it paints,
// and its text widths against fontTools' measure of the Liberation face.
#include "click_button.h"
#include "gui/dialogs/standard_captions.h"
#include "gui/dialogs/textbox_mb.h"
#include "pump_until.h"
#include "settle_painting.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/controls/static_control.h"
#include "win/dialogs/modal.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/paint/window_capture.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gui::TextBoxArguments;
using gui::TEXTBOXMB;

// Builds arguments with caption "Box", text "Hello" and the given button width; each pair's number
// counts from 1 and lands at index number - 1 of arguments.buttons, so numbers run from 1 up to
// that array's size, and slots not named keep their defaults.
TextBoxArguments withButtons(std::vector<std::pair<int, gui::TextBoxButton>> buttons, int buttonWidth = 100)
{
    TextBoxArguments arguments;
    arguments.caption = "Box";
    arguments.text = "Hello";
    arguments.buttonWidth = buttonWidth;
    for (auto& [number, button] : buttons)
        arguments.buttons[static_cast<std::size_t>(number - 1)] = std::move(button);
    return arguments;
}

// The width of the box's drawing area, the figure the layout cases compare with the button row
// plus its margins.
int clientWidth(const TEXTBOXMB& box)
{
    return box.CANVASAREA().size.width;
}

// The lines the text control shows.
std::vector<std::string> shownLines(const TEXTBOXMB& box)
{
    std::vector<std::string> lines;
    std::istringstream text(box.fixedText()->CAPTION());
    // getline splits at each line feed and yields nothing after a final one, so a caption ending
    // in "\n" adds no empty entry; an empty last entry means the caption's last line is itself
    // empty.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Positions are checked from the right edge inward: the first button stands 10 from the right, and
// each next one a width plus a 10-pixel gap further left, all at y 10 and 25 high. For one button
// of 100 in a client 120 wide, right starts at 110 and the button's origin is {10, 10}.
TEST(TextBoxMb, ButtonsStandRightAlignedTheHighestNumberAtTheRight)
{
    struct Case {
        const char* name;
        TextBoxArguments arguments;
        // Numbers from the right, each with its caption; the width of each.
        std::vector<std::pair<int, std::string>> fromTheRight;
        int width;
    };
    std::vector<Case> cases;
    // With no button given the box still makes one, button 1 captioned Close, so it can be ended
    // by a click.
    cases.push_back({"no usable button: button 1 is Close", withButtons({}), {{1, "Close"}}, 100});
    cases.push_back(
        {"buttons 2 and 5 only", withButtons({{2, "Two"}, {5, "Five"}}), {{5, "Five"}, {2, "Two"}}, 100});
    // Standard ids take their captions from GETMSGSTRING; id 8 comes out empty here, and id 6's
    // caption is checked at the end of the test.
    cases.push_back({"a standard id gives the system's caption without its &", withButtons({{1, 6}, {2, 8}}),
        {{2, ""}, {1, gui::GETMSGSTRING(6)}}, 100});
    // The 50 threshold: a width of 30 is replaced by 100, while 60 in the next case stands as
    // given.
    cases.push_back({"a button narrower than 50 is 100 wide", withButtons({{1, "A"}}, 30), {{1, "A"}}, 100});
    cases.push_back({"a button of 50 or more keeps its width", withButtons({{1, "A"}}, 60), {{1, "A"}}, 60});
    // Eight of 60 make the widest row: 8 × 60 + 7 × 10 = 550, the figure the area test expects.
    cases.push_back({"all eight",
        withButtons({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}}, 60),
        {{8, "8"}, {7, "7"}, {6, "6"}, {5, "5"}, {4, "4"}, {3, "3"}, {2, "2"}, {1, "1"}}, 60});
    for (Case& each : cases) {
        SCOPED_TRACE(each.name);
        TEXTBOXMB box(nullptr, std::move(each.arguments));
        // box.buttons() lists the buttons from the right, so its order must match fromTheRight
        // entry by entry.
        ASSERT_EQ(box.buttons().size(), each.fromTheRight.size());
        int right = clientWidth(box) - 10;
        for (std::size_t at = 0; at < each.fromTheRight.size(); ++at) {
            const auto& [number, caption] = each.fromTheRight[at];
            SCOPED_TRACE(number);
            const gui::PUSHBUTTON& button = *box.buttons()[at];
            EXPECT_EQ(box.button(number), &button);
            // Ids count down from 7316: button 1 is 7315, button 8 is 7308.
            EXPECT_EQ(button.controlId(), 7316 - number);
            EXPECT_EQ(button.CAPTION(), caption);
            EXPECT_EQ(button.NAMESYM(), "BUT" + std::to_string(number));
            // y counts up from the bottom of the box, as the paint test shows: y 10 and a height
            // of 25 keep each button 10 above the lower edge and inside the 45-row band.
            EXPECT_EQ(button.ORIGIN(), (gui::POINT{right - each.width, 10}));
            EXPECT_EQ(button.SIZE(), (gui::DIMENSION{each.width, 25}));
            ASSERT_TRUE(button.FONT());
            EXPECT_EQ(button.FONT()->height(), -11); // 8 points
            right -= each.width + 10;
        }
    }
    // The caption check compares with GETMSGSTRING(6) itself, so these make sure that string is a
    // real caption with its ampersand gone, rather than both sides being equally empty.
    EXPECT_EQ(gui::GETMSGSTRING(6).find('&'), std::string::npos);
    EXPECT_FALSE(gui::GETMSGSTRING(6).empty());
}

// The client width is the button row's width when the text is narrower than the row, otherwise the
// wrap width, plus 10 of margin on each side; an area narrower than the row is widened to it.
TEST(TextBoxMb, TheTextAreaFollowsTheButtonRowAndTheText)
{
    // A box of default arguments serves only to measure in the box's font before the real cases
    // are built.
    TEXTBOXMB probe(nullptr, {});
    // A text of about 150 pixels in the box's font.
    std::string wide = "Wide";
    // Grows the word one x at a time until, with the trailing blank a wrapped line keeps, it
    // measures at least 150: wider than a one-button row of 100 but inside the 400 area.
    while (probe.SIZETEXT(wide + " ").width < 150)
        wide += "x";

    struct Case {
        const char* name;
        TextBoxArguments arguments;
        int wrapWidth;
        int clientWidth;
    };
    std::vector<Case> cases;
    {
        // Three buttons of 100: 3 × 100 + 2 × 10 = 320, so an area of 200 is widened to 320 and
        // the client to 340.
        TextBoxArguments three = withButtons({{1, "A"}, {2, "B"}, {3, "C"}});
        three.width = 200;
        cases.push_back(
            {"three buttons widen an area of 200 to their row of 320", std::move(three), 320, 340});
    }
    // The area of 400 stays the wrap width, but "Hello" is shorter than the 100 row, so the client
    // is 100 + 20 = 120.
    cases.push_back(
        {"a text narrower than the row takes the row's width", withButtons({{1, "OK"}}), 400, 120});
    {
        TextBoxArguments wider = withButtons({{1, "OK"}});
        wider.text = wide;
        cases.push_back({"a text wider than the row keeps the whole width", std::move(wider), 400, 420});
    }
    {
        TextBoxArguments eight = withButtons(
            {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}}, 60);
        cases.push_back({"eight buttons of 60: a row of 550", std::move(eight), 550, 570});
    }
    for (Case& each : cases) {
        SCOPED_TRACE(each.name);
        TEXTBOXMB box(nullptr, std::move(each.arguments));
        EXPECT_EQ(box.wrapWidth(), each.wrapWidth);
        EXPECT_EQ(clientWidth(box), each.clientWidth);
        // One line: the text block's height plus 65.
        const int lineHeight = box.SIZETEXT("Hello").height;
        // The text starts 10 from the left and 55 up from the bottom, above the 45-row band and a
        // 10-pixel gap; the 65 adds another 10 of margin above the text.
        EXPECT_EQ(box.fixedText()->ORIGIN(), (gui::POINT{10, 55}));
        EXPECT_EQ(box.fixedText()->SIZE().height, lineHeight);
        EXPECT_EQ(box.CANVASAREA().size.height, lineHeight + 65);
        // The box measures in its 10-point font, which the text shows in.
        EXPECT_EQ(box.FONT()->height(), -13);
        EXPECT_EQ(box.fixedText()->FONT()->height(), -13);
    }
}

// The first paragraph's surrounding blanks are trimmed to the one kept after its last word, the
// second wraps at 150 with continuation lines starting with the indent, the doubled "\r\n" leaves
// an empty paragraph, and the doubled long word fits no line.
TEST(TextBoxMb, TheTextShowsItsWrappedLinesEachFollowedByALineFeed)
{
    TextBoxArguments arguments = withButtons({{1, "OK"}});
    arguments.text = "  first paragraph  <LF>one two three four five six seven eight nine ten eleven twelve"
                     "\r\n\r\nSupercalifragilisticexpialidociousSupercalifragilisticexpialidocious";
    arguments.indent = "   ";
    arguments.width = 150;
    TEXTBOXMB box(nullptr, std::move(arguments));

    const std::string text = box.fixedText()->CAPTION();
    ASSERT_FALSE(text.empty());
    // Every shown line ends in a line feed, the last one included.
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = shownLines(box);
    ASSERT_GE(lines.size(), 6u);
    // Leading blanks are gone and the two trailing ones become one.
    EXPECT_EQ(lines[0], "first paragraph ");
    EXPECT_EQ(lines[1].rfind("one ", 0), 0u);
    // The third line continues the second paragraph, so it begins with the three-blank indent.
    EXPECT_EQ(lines[2].rfind("   ", 0), 0u) << lines[2];
    // The empty paragraph, then the word shortened to fit, on a line of its
    // own, and the empty line after it.
    const std::size_t shortened = lines.size() - 2;
    EXPECT_EQ(lines[shortened - 1], "");
    EXPECT_EQ(lines[shortened].rfind("Super", 0), 0u);
    EXPECT_NE(lines[shortened].find("..."), std::string::npos);
    // Shortening cuts the word and adds "..." so that it fits the 150 area.
    EXPECT_LE(box.SIZETEXT(lines[shortened]).width, 150);
    EXPECT_EQ(lines.back(), "");
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, static_cast<int>(box.SIZETEXT(line).width));
    // The text control is as wide as its widest line and as high as all lines, empty ones counted,
    // at one line's height each.
    EXPECT_EQ(box.fixedText()->SIZE(),
        (gui::DIMENSION{widest, static_cast<win::LONG>(lines.size()) * box.SIZETEXT("x").height}));
    EXPECT_EQ(box.CANVASAREA().size.height, box.fixedText()->SIZE().height + 65);
}

TEST(TextBoxMb, ABoxTooNarrowForAnyWordStillEnds)
{
    // Beside a bitmap 200 wide, a width of -500 leaves the text a negative
    // area: every word is shortened to its dots, and the box is made.
    TextBoxArguments arguments = withButtons({{1, "OK"}});
    arguments.text = "Unbreakable words here";
    arguments.width = -500;
    // A bitmap 200 wide and 20 high, one plane of 32 bits, with no initial pixels, handed to the
    // box through the unique_ptr.
    arguments.image = std::make_unique<gui::BITMAP>(win::CreateBitmap(200, 20, 1, 32, nullptr));
    TEXTBOXMB box(nullptr, std::move(arguments));
    EXPECT_LT(box.wrapWidth(), 0);
    // Each of the three words becomes "..." on its own line, followed by the closing empty line.
    EXPECT_EQ(shownLines(box), (std::vector<std::string>{"...", "...", "...", ""}));
}

// An icon's or bitmap's place: at x 10, centred on the text block.
TEST(TextBoxMb, AnImageStandsLeftOfTheTextCentredOnIt)
{
    // The icon the box carries when it shows no image; the cases below compare with its handle.
    const win::HICON standardIcon = gui::ICON(4).handle();
    {
        SCOPED_TRACE("no image for 0, a negative number or a number without an icon");
        // 0, a negative number and 9 all give neither icon nor bitmap, so the text keeps x 10.
        for (const int number : {0, -3, 9}) {
            TextBoxArguments arguments = withButtons({{1, "OK"}});
            arguments.image = number;
            TEXTBOXMB box(nullptr, std::move(arguments));
            EXPECT_EQ(box.fixedIcon(), nullptr);
            EXPECT_EQ(box.fixedBitmap(), nullptr);
            EXPECT_EQ(box.fixedText()->ORIGIN().x, 10);
            ASSERT_TRUE(box.ICON());
            EXPECT_EQ(box.ICON()->handle(), standardIcon);
        }
    }
    {
        SCOPED_TRACE("an icon 32 high beside one line reaches above and below it");
        TextBoxArguments arguments = withButtons({{1, "OK"}});
        arguments.image = gui::ICONQUESTIONMARK;
        TEXTBOXMB box(nullptr, std::move(arguments));
        ASSERT_NE(box.fixedIcon(), nullptr);
        const int textHeight = box.fixedText()->SIZE().height;
        EXPECT_EQ(box.fixedIcon()->SIZE(), (gui::DIMENSION{32, 32}));
        // Centres the 32-high icon on the text: for a text 16 high, 55 + 8 - 16 = 47, so the icon
        // spans 47 to 79 around the text's 55 to 71.
        EXPECT_EQ(box.fixedIcon()->ORIGIN(), (gui::POINT{10, 55 + textHeight / 2 - 16}));
        EXPECT_EQ(box.fixedIcon()->controlId(), 2376);
        // The text moves right by the icon and a gap: 10 + 32 + 10 = 52.
        EXPECT_EQ(box.fixedText()->ORIGIN(), (gui::POINT{52, 55}));
        // "Hello" is narrower than the button row: the area shrinks to the
        // row less the image and its gap.
        EXPECT_EQ(box.wrapWidth(), 400);
        // Row 100 less icon 32 and gap 10 leaves 58; adding 20 of margins and 42 for icon and gap
        // gives 120, the same client as without an image.
        EXPECT_EQ(clientWidth(box), (100 - 32 - 10) + 20 + 42);
        // The box's own icon is the one it shows.
        ASSERT_TRUE(box.ICON());
        // STM_GETICON asks the static control for the icon it shows, which must be the handle of
        // box.ICON().
        EXPECT_EQ(win::SendMessageA(box.fixedIcon()->HANDLE(), win::STM_GETICON, 0, 0),
            reinterpret_cast<win::LRESULT>(box.ICON()->handle()));
        EXPECT_NE(box.ICON()->handle(), standardIcon);
    }
    {
        SCOPED_TRACE("a bitmap: the box owns it and destroys it with itself");
        // The raw handle is kept so the test can ask, after the box is destroyed, whether the
        // bitmap still exists.
        const win::HBITMAP handle = win::CreateBitmap(60, 90, 1, 32, nullptr);
        TextBoxArguments arguments = withButtons({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        arguments.width = 100;
        arguments.image = std::make_unique<gui::BITMAP>(handle);
        TEXTBOXMB box(nullptr, std::move(arguments));
        ASSERT_NE(box.fixedBitmap(), nullptr);
        const int textHeight = box.fixedText()->SIZE().height;
        EXPECT_EQ(box.fixedBitmap()->SIZE(), (gui::DIMENSION{60, 90}));
        // Centred like the icon, using half the bitmap's 90 height: 45.
        EXPECT_EQ(box.fixedBitmap()->ORIGIN(), (gui::POINT{10, 55 + textHeight / 2 - 45}));
        // A row of 540: the area widens to 540 - 60 - 10.
        EXPECT_EQ(box.wrapWidth(), 470);
        // 470 plus 20 of margins plus 70 for bitmap and gap is 560, the row of 540 plus 20.
        EXPECT_EQ(clientWidth(box), 470 + 20 + 70);
        EXPECT_EQ(box.fixedText()->ORIGIN().x, 80);
        EXPECT_EQ(box.ICON()->handle(), standardIcon);
        win::BITMAP info{};
        // GetObjectA returns the bytes it filled in: nonzero while the bitmap exists, 0 once
        // DESTROY has deleted it.
        EXPECT_NE(win::GetObjectA(handle, sizeof info, &info), 0);
        box.DESTROY();
        EXPECT_EQ(win::GetObjectA(handle, sizeof info, &info), 0);
        // A second DESTROY on the destroyed box is expected to return normally.
        box.DESTROY();
    }
}

// Plays the user while SHOW runs the box: shows it, acts, and answers the
// modal call with the result the box then has.
class BoxUser : public win::ModalAnswerer {
public:
    // Registers itself as the modal answerer and keeps the one before; the destructor puts that
    // back, so answerers must end in the reverse of the order they began.
    BoxUser(TEXTBOXMB& box, std::function<void(TEXTBOXMB&)> act)
        : m_box(box)
        , m_act(std::move(act))
        , m_previous(win::setModalAnswerer(this))
    { }
    ~BoxUser() override { win::setModalAnswerer(m_previous); }

    // Stands in for the dialog's modal run: records the call, shows the window as running would,
    // lets the action end the box, and answers with whatever RESULT then holds.
    std::optional<win::ModalAnswer> answerTo(const win::ModalCall& call) override
    {
        calls.push_back(call);
        win::ShowWindow(m_box.HANDLE(), win::SW_SHOW);
        shownWhileRunning = m_box.ISVISIBLE();
        m_act(m_box);
        return win::ModalAnswer{m_box.RESULT(), {}};
    }

    // Every modal call received; the test expects exactly one per SHOW.
    std::vector<win::ModalCall> calls;
    bool shownWhileRunning = false;

private:
    TEXTBOXMB& m_box;
    std::function<void(TEXTBOXMB&)> m_act;
    win::ModalAnswerer* m_previous;
};

// Focus goes to buttons().front(), the right-most button; Escape is sent to whatever Qt then
// reports as focused.
void pressEscape(TEXTBOXMB& box)
{
    win::SetFocus(box.buttons().front()->HANDLE());
    // The focus change reaches Qt only while events are processed, and sendEvent needs a receiver,
    // so events are pumped until a focus widget exists.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::focusWidget() != nullptr; }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &escape);
}

// A click ends the box with the button's own number, not its position in the row, while Escape and
// closing the window give 0.
TEST(TextBoxMb, EachButtonEndsTheBoxWithItsNumberEscapeAndTheCloseBoxWithZero)
{
    struct Case {
        const char* name;
        std::function<void(TEXTBOXMB&)> act;
        int result;
    };
    const auto click = [](int number) {
        return [number](TEXTBOXMB& box) { testsupport::clickButton(*box.button(number)); };
    };
    const Case cases[] = {
        {"button 1", click(1), 1},
        {"button 2", click(2), 2},
        {"button 5", click(5), 5},
        {"button 8", click(8), 8},
        {"Escape", pressEscape, 0},
        {"the close box", [](TEXTBOXMB& box) { win::widgetOf(box.HANDLE())->close(); }, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh box per case, since each way of ending leaves the box hidden with its result
        // set.
        TEXTBOXMB box(nullptr, withButtons({{1, "One"}, {2, "Two"}, {5, "Five"}, {8, "Eight"}}));
        BoxUser user(box, each.act);
        box.SHOW(1);
        ASSERT_EQ(user.calls.size(), 1u);
        EXPECT_EQ(user.calls[0].kind, "DIALOGWINDOW");
        EXPECT_EQ(user.calls[0].caption, "Box");
        EXPECT_TRUE(user.shownWhileRunning);
        EXPECT_EQ(box.RESULT(), each.result);
        EXPECT_FALSE(box.ISVISIBLE());
    }
}

// The client is captured after painting settles and compared with the system colours; capture rows
// count down from the top, while the box's own coordinates count up from the bottom.
TEST(TextBoxMb, ItPaintsTheWindowColourAboveAndTheMenuColourInTheButtonBand)
{
    TextBoxArguments arguments = withButtons({{1, "OK"}, {2, "Cancel"}});
    arguments.text = "Painted";
    TEXTBOXMB box(nullptr, std::move(arguments));
    win::ShowWindow(box.HANDLE(), win::SW_SHOW);
    ASSERT_TRUE(testsupport::settlePainting(box.HANDLE()));
    const QImage client = win::detail::captureClient(box.HANDLE()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(client.width(), clientWidth(box));
    const int height = client.height();
    // A COLORREF holds red in its lowest byte, then green, then blue.
    const auto colour = [](int index) {
        const win::COLORREF ref = win::GetSysColor(index);
        return qRgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
    };
    const QRgb window = colour(win::COLOR_WINDOW);
    const QRgb menu = colour(win::COLOR_MENU);
    // If both colours were the same the band could not be told from the area above it.
    ASSERT_NE(window, menu);
    // Rows are counted from the top here: the band is the lowest 45.
    EXPECT_EQ(client.pixel(3, 3), window);
    // Row height - 46 is the last row above the band, here at the far right.
    EXPECT_EQ(client.pixel(client.width() - 3, height - 46), window);
    for (const int row : {height - 45, height - 30, height - 1}) {
        EXPECT_EQ(client.pixel(0, row), menu) << row;
        EXPECT_EQ(client.pixel(5, row), menu) << row;
        EXPECT_EQ(client.pixel(client.width() - 1, row), menu) << row;
    }
    // Between the two buttons, inside the band.
    EXPECT_EQ(client.pixel(client.width() - 115, height - 20), menu);
    // The text's first pixels are dark on the window colour.
    bool dark = false;
    // The text occupies capture rows height - 55 - its height up to height - 55, its 55 counted
    // from the bottom; any pixel with grey below 100 counts as text.
    for (int y = height - 55 - box.fixedText()->SIZE().height; y < height - 55; ++y)
        for (int x = 10; x < 10 + box.fixedText()->SIZE().width; ++x)
            dark = dark || qGray(client.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
}

// Widths of lines in Liberation Sans at 13 pixels (10 points), as FreeType
// hints them for monochrome output (text_widths.py).
std::vector<int> fontToolsWidths(const std::vector<std::string>& lines)
{
    // Writes the lines one per line to a temporary file and feeds it to text_widths.py, which
    // prints one integer per line; if the pipe cannot be opened the result is empty, which the
    // size checks in the test catch.
    testsupport::TempDir dir;
    const auto input = dir.path() / "lines.txt";
    {
        std::ofstream file(input);
        for (const std::string& line : lines)
            file << line << '\n';
    }
    // The shell runs fc-match to find Liberation Sans's file and passes it with the size 13.
    const std::string command = std::string(TSQ_DEBIAN_PYTHON) + " " + TSQ_GUI_DIALOG_TESTS
        + "/text_widths.py" + " \"$(fc-match -f '%{file}' 'Liberation Sans')\" 13 < " + input.string();
    std::vector<int> widths;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        int width = 0;
        while (std::fscanf(pipe, "%d", &width) == 1)
            widths.push_back(width);
        ::pclose(pipe);
    }
    return widths;
}

// Without the fontTools and freetype Python modules the test goes to TSQ_SKIP_OR_FAIL_WHEN_MISSING
// instead of measuring.
TEST(TextBoxMb, ItsTextWidthsAgreeWithFreeTypeAndFontToolsWithinAPixel)
{
    if (std::system((std::string(TSQ_DEBIAN_PYTHON) + " -c 'import fontTools, freetype' 2>/dev/null").c_str())
        != 0)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("fontTools and freetype-py (python3-fonttools, python3-freetype)");
    TextBoxArguments arguments = withButtons({{1, "OK"}});
    arguments.text
        = "The quick brown fox jumps over the lazy dog, while WAVY lines of text wrap at 250 pixels "
          "into several rows.<LF>Widths: iiii WWWW 1234567890 %&/()=?";
    // A 250 area makes the long first paragraph wrap into several lines; "<LF>" starts the second.
    arguments.width = 250;
    TEXTBOXMB box(nullptr, std::move(arguments));
    const std::vector<std::string> lines = shownLines(box);
    ASSERT_GE(lines.size(), 4u);
    const std::vector<int> measured = fontToolsWidths(lines);
    ASSERT_EQ(measured.size(), lines.size());
    int widest = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        SCOPED_TRACE(lines[at]);
        // Each shown line, as the box measures it, agrees with the script within one pixel.
        EXPECT_NEAR(box.SIZETEXT(lines[at]).width, measured[at], 1);
        // Each line fits the area; the blank after its last word may not.
        std::string words = lines[at];
        if (!words.empty() && words.back() == ' ')
            words.pop_back();
        // Runs the script again on the line without its trailing blank, which must fit 250 with a
        // pixel to spare.
        EXPECT_LE(fontToolsWidths({words}).at(0), 250 + 1);
        widest = std::max(widest, measured[at]);
    }
    // The text control is as wide as the widest line the script measured, within a pixel.
    EXPECT_NEAR(box.fixedText()->SIZE().width, widest, 1);
}

} // namespace
