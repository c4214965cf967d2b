// Edits: Qt's line and text edits behind Windows' messages, with CR LF line
// breaks, selection positions, limits, read-only state, EN_CHANGE and the
// parent's colours.
#include "controls_test_support.h"
#include "win/gdi/objects/qt_images.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace controlstest;

std::string textOf(HWND hwnd)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void type(HWND hwnd, const QString& text)
{
    QWidget* widget = widgetOf(hwnd);
    for (const QChar each : text) {
        const int key = Qt::Key_A + (each.unicode() - u'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(each));
        QApplication::sendEvent(widget, &press);
    }
}

using Edit = ControlsTest;

TEST_F(Edit, IsALineEditOrWithEsMultilineATextEdit)
{
    const HWND line = control("Edit", "", WS_BORDER, {0, 0, 100, 20});
    const HWND lines = control("Edit", "", ES_MULTILINE | WS_VSCROLL, {0, 30, 100, 90});
    ASSERT_NE(qobject_cast<QLineEdit*>(widgetOf(line)), nullptr);
    auto* text = qobject_cast<QPlainTextEdit*>(widgetOf(lines));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(Edit, SidewaysScrollingEditsDoNotWrap)
{
    for (const DWORD style : {WS_HSCROLL, ES_AUTOHSCROLL}) {
        const HWND hwnd = control("Edit", "", ES_MULTILINE | style, {0, 0, 100, 60});
        auto* text = qobject_cast<QPlainTextEdit*>(widgetOf(hwnd));
        EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(text->horizontalScrollBarPolicy(),
            style == WS_HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(Edit, AMultiLineEditShowsCrLfAsLinesAndGivesItBack)
{
    const HWND hwnd = control("Edit", "first\r\nsecond", ES_MULTILINE, {0, 0, 100, 60});
    auto* text = qobject_cast<QPlainTextEdit*>(widgetOf(hwnd));
    EXPECT_EQ(text->toPlainText(), "first\nsecond");
    EXPECT_EQ(text->document()->blockCount(), 2);

    SetWindowTextA(hwnd, "a\r\nb\r\n\r\nc");
    EXPECT_EQ(text->document()->blockCount(), 4);
    EXPECT_EQ(textOf(hwnd), "a\r\nb\r\n\r\nc");
    EXPECT_EQ(GetWindowTextLengthA(hwnd), 9);

    // What the user types comes out with CR LF too.
    text->setPlainText(QStringLiteral("x\ny"));
    EXPECT_EQ(textOf(hwnd), "x\r\ny");
}

TEST_F(Edit, ALineEditKeepsItsTextAsGiven)
{
    const HWND hwnd = control("Edit", "Grüße", 0, {0, 0, 100, 20});
    EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(hwnd))->text(), QStringLiteral("Grüße"));
    EXPECT_EQ(textOf(hwnd), "Grüße");
    EXPECT_EQ(GetWindowTextLengthA(hwnd), 7); // bytes of UTF-8
    char shortBuffer[4];
    // A cut never splits a character.
    EXPECT_EQ(GetWindowTextA(hwnd, shortBuffer, sizeof shortBuffer), 2);
    EXPECT_STREQ(shortBuffer, "Gr");
}

TEST_F(Edit, ReadOnlyFollowsTheStyleAndEmSetReadOnly)
{
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline);
        const HWND hwnd = control("Edit", "", ES_READONLY | (multiline ? ES_MULTILINE : 0), {0, 0, 100, 40});
        const auto readOnly = [hwnd] {
            QWidget* widget = widgetOf(hwnd);
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                return line->isReadOnly();
            return qobject_cast<QPlainTextEdit*>(widget)->isReadOnly();
        };
        EXPECT_TRUE(readOnly());

        EXPECT_TRUE(SendMessageA(hwnd, EM_SETREADONLY, FALSE, 0));
        EXPECT_FALSE(readOnly());
        EXPECT_FALSE(GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY);

        SendMessageA(hwnd, EM_SETREADONLY, TRUE, 0);
        EXPECT_TRUE(readOnly());
        EXPECT_TRUE(GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY);
        DestroyWindow(hwnd);
    }
}

TEST_F(Edit, ChangesOfTheTextTellTheParentOnce)
{
    for (const DWORD style : {DWORD{0}, ES_MULTILINE}) {
        SCOPED_TRACE(style);
        log.messages.clear();
        const HWND hwnd = control("Edit", "start", style, {0, 0, 100, 40}, 21);
        EXPECT_TRUE(notifications().empty());

        type(hwnd, QStringLiteral("ab"));
        SetWindowTextA(hwnd, "set");
        SetWindowTextA(hwnd, "set");

        EXPECT_EQ(notifications(), (std::vector<Notification>(3, {21, EN_CHANGE, hwnd})));
        EXPECT_EQ(textOf(hwnd), "set");
        DestroyWindow(hwnd);
    }
}

// Windows counts a line break of a multi-line edit as two characters.
TEST_F(Edit, SelectionPositionsCountCrLf)
{
    const HWND hwnd = control("Edit", "ab\r\ncd", ES_MULTILINE, {0, 0, 100, 40});
    auto* text = qobject_cast<QPlainTextEdit*>(widgetOf(hwnd));

    SendMessageA(hwnd, EM_SETSEL, 4, 6);
    EXPECT_EQ(text->textCursor().selectedText(), "cd");
    DWORD start = 0;
    DWORD end = 0;
    EXPECT_EQ(SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)),
        static_cast<LRESULT>(MAKELONG(4, 6)));
    EXPECT_EQ(start, 4u);
    EXPECT_EQ(end, 6u);

    SendMessageA(hwnd, EM_SETSEL, 0, -1);
    EXPECT_EQ(SendMessageA(hwnd, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKELONG(0, 6)));
    SendMessageA(hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("x\r\ny"));
    EXPECT_EQ(textOf(hwnd), "x\r\ny");

    SendMessageA(hwnd, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_FALSE(text->textCursor().hasSelection());
}

TEST_F(Edit, ALineEditSelectsToo)
{
    const HWND hwnd = control("Edit", "hello", 0, {0, 0, 100, 20});
    SendMessageA(hwnd, EM_SETSEL, 1, 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(hwnd))->selectedText(), "el");
    EXPECT_EQ(SendMessageA(hwnd, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKELONG(1, 3)));
}

TEST_F(Edit, TheUserCannotTypeBeyondTheLimit)
{
    for (const DWORD style : {DWORD{0}, ES_MULTILINE}) {
        SCOPED_TRACE(style);
        const HWND hwnd = control("Edit", "", style, {0, 0, 100, 40});
        EXPECT_EQ(SendMessageA(hwnd, EM_GETLIMITTEXT, 0, 0), 32767);
        SendMessageA(hwnd, EM_LIMITTEXT, 3, 0);
        EXPECT_EQ(SendMessageA(hwnd, EM_GETLIMITTEXT, 0, 0), 3);

        type(hwnd, QStringLiteral("abcde"));

        EXPECT_EQ(textOf(hwnd), "abc");
        DestroyWindow(hwnd);
    }
}

TEST_F(Edit, TakesTheFontOfWmSetFont)
{
    const HWND hwnd = control("Edit", "", 0, {0, 0, 100, 20});
    const HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");

    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(widgetOf(hwnd)->font().pixelSize(), 20);
    EXPECT_EQ(widgetOf(hwnd)->font().bold(), true);
    DestroyWindow(hwnd);
    DeleteObject(font);
}

// Before an edit paints, its parent gives it colours as for a static when it
// is read-only or disabled.
TEST_F(Edit, AsksItsParentForColoursBeforeItPaints)
{
    static const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    log.handler = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)
            return std::nullopt;
        SetTextColor(reinterpret_cast<HDC>(wParam), kBlue);
        return reinterpret_cast<LRESULT>(yellow);
    };
    struct Case {
        const char* name;
        DWORD style;
        UINT asked;
    };
    for (const Case& each :
        {Case{"editable", 0, WM_CTLCOLOREDIT}, Case{"read-only", ES_READONLY, WM_CTLCOLORSTATIC},
            Case{"disabled", WS_DISABLED, WM_CTLCOLORSTATIC},
            Case{"multi-line", ES_MULTILINE, WM_CTLCOLOREDIT}}) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control("Edit", "text", each.style, {0, 0, 100, 40});
        log.messages.clear();

        widgetOf(hwnd)->grab();

        const std::vector<Recorded> asked = log.of(each.asked);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front().lParam, reinterpret_cast<LPARAM>(hwnd));
        const QPalette palette = widgetOf(hwnd)->palette();
        EXPECT_EQ(palette.color(QPalette::Base), QColor(255, 255, 0));
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
        DestroyWindow(hwnd);
    }
}

} // namespace
