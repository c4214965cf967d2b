// The wide-character multi-line edit: its window replaced by a wide one that
// keeps everything the control had, values as UTF-16 bytes (read back by
// glibc's iconv, which we did not write), and what happens without a window
// or when the wide window cannot be made.
#include "gui/controls/multi_line_edit_w.h"
#include "gui/drawing/font.h"
#include "gui/windows/app_window.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "utf16_bytes.h"
#include "win/controls/edit_control.h"
#include "win/paint/window_capture.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testsupport::iconvToUtf8;
using testsupport::utf16LeBytes;

constexpr int kEditId = 201;

// A shown owner window with room for the edit.
struct Owner {
    Owner()
    {
        win::MoveWindow(window.HANDLE(), 0, 0, 420, 260, win::FALSE);
        window.SHOW();
    }
    gui::TOPAPPWINDOW window;
};

struct Place {
    win::RECT rect; // in the parent's client area
    win::DWORD style = 0;
    win::DWORD exStyle = 0;
    win::LONG_PTR id = 0;
    win::HWND parent = nullptr;
    win::WPARAM font = 0;

    bool operator==(const Place& other) const
    {
        const auto corners = [](const win::RECT& r) { return std::array{r.left, r.top, r.right, r.bottom}; };
        return corners(rect) == corners(other.rect) && style == other.style && exStyle == other.exStyle
            && id == other.id && parent == other.parent && font == other.font;
    }
};

Place placeOf(win::HWND hwnd)
{
    Place place;
    win::GetWindowRect(hwnd, &place.rect);
    place.parent = win::GetParent(hwnd);
    win::POINT origin{};
    win::ClientToScreen(place.parent, &origin);
    place.rect = {place.rect.left - origin.x, place.rect.top - origin.y, place.rect.right - origin.x,
        place.rect.bottom - origin.y};
    place.style = static_cast<win::DWORD>(win::GetWindowLongA(hwnd, win::GWL_STYLE));
    place.exStyle = static_cast<win::DWORD>(win::GetWindowLongA(hwnd, win::GWL_EXSTYLE));
    place.id = win::GetWindowLongA(hwnd, win::GWL_ID);
    place.font = static_cast<win::WPARAM>(win::SendMessageA(hwnd, win::WM_GETFONT, 0, 0));
    return place;
}

void sendRecreate(win::HWND hwnd)
{
    win::SendMessageA(hwnd, gui::EditRecreateMessage.message, gui::EditRecreateMessage.wParam,
        gui::EditRecreateMessage.lParam);
}

TEST(MultiLineEditW, IsWideFromItsMakingAndAShowDoesNotReplaceItAgain)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, kEditId, gui::POINT{10, 20}, gui::DIMENSION{200, 80});
    const win::HWND made = edit.HANDLE();
    ASSERT_TRUE(win::IsWindow(made));
    EXPECT_TRUE(edit.ISUNICODE());
    EXPECT_TRUE(edit.recreated());
    EXPECT_EQ(gui::WINDOW::GetObjectByHandle(made), &edit);
    EXPECT_TRUE(win::IsWindowVisible(made));
    EXPECT_EQ(edit.ORIGIN(), (gui::POINT{10, 20}));
    EXPECT_EQ(edit.SIZE(), (gui::DIMENSION{200, 80}));
    // The owner's controls are the wide edit alone.
    EXPECT_EQ(owner.window.GETALLCHILDREN(), std::vector<gui::WINDOW*>{&edit});

    edit.SHOW();
    EXPECT_EQ(edit.HANDLE(), made);
}

TEST(MultiLineEditW, EveryRecreateMessageReplacesTheWindowKeepingPlaceStylesFontAndText)
{
    Owner owner;
    gui::MULTILINEEDITW edit(
        owner.window, kEditId, gui::POINT{30, 40}, gui::DIMENSION{180, 90}, win::WS_VSCROLL);
    edit.setFont(std::make_shared<gui::FONT>(gui::FONTSWISS, 14, "Liberation Sans"));
    const std::string text = utf16LeBytes(u"Ελληνικά\r\n漢字 \U0001F600");
    edit.setValue(text);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const win::HWND before = edit.HANDLE();
        const Place place = placeOf(before);
        sendRecreate(before);
        const win::HWND after = edit.HANDLE();
        ASSERT_NE(after, before);
        EXPECT_FALSE(win::IsWindow(before));
        EXPECT_EQ(gui::WINDOW::GetObjectByHandle(before), nullptr);
        EXPECT_EQ(gui::WINDOW::GetObjectByHandle(after), &edit);
        EXPECT_TRUE(win::IsWindowUnicode(after));
        EXPECT_TRUE(win::IsWindowVisible(after));
        EXPECT_EQ(placeOf(after), place);
        EXPECT_EQ(edit.VALUE(), text); // through the 8-bit caption, which loses nothing here
        EXPECT_TRUE(win::SendMessageA(after, win::CCM_GETUNICODEFORMAT, 0, 0));
    }
}

TEST(MultiLineEditW, TextOutsideLatin1ComesBackAsTheSameUtf16BytesAsIconvReadsThem)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, kEditId, gui::POINT{10, 20}, gui::DIMENSION{200, 80});
    EXPECT_EQ(edit.VALUE(), "");

    struct Case {
        std::u16string text;
        std::string utf8;
    };
    for (const Case& each : {Case{u"Καλημέρα", "Καλημέρα"}, Case{u"中文テキスト", "中文テキスト"},
             Case{u"\U0001F600 \U0001F30D", "\U0001F600 \U0001F30D"}, Case{u"a\r\nб", "a\r\nб"}}) {
        const std::string bytes = utf16LeBytes(each.text);
        EXPECT_EQ(edit.setValue(bytes), bytes);
        EXPECT_EQ(edit.VALUE(), bytes);
        EXPECT_EQ(edit.TEXTVALUE(), bytes);
        EXPECT_EQ(edit.CURRENTTEXT(), bytes);
        EXPECT_EQ(edit.CAPTION(), each.utf8);
        const auto decoded = iconvToUtf8(edit.VALUE());
        if (!decoded)
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("iconv");
        EXPECT_EQ(*decoded, each.utf8);
    }

    // Typed by the user.
    edit.setValue(std::string());
    QWidget* widget = win::widgetOf(edit.HANDLE());
    ASSERT_NE(widget, nullptr);
    for (const QString& typed :
        {QStringLiteral("Ω"), QStringLiteral("漢"), QString::fromUtf8("\U0001F600")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
    }
    EXPECT_EQ(edit.VALUE(), utf16LeBytes(u"Ω漢\U0001F600"));
}

TEST(MultiLineEditW, OddBytesZeroUnitsAndLoneSurrogatesAreReadSafely)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, kEditId, gui::POINT{10, 20}, gui::DIMENSION{200, 80});
    struct Case {
        const char* what;
        std::string given;
        std::u16string shown;
    };
    const Case cases[] = {
        {"odd last byte", utf16LeBytes(u"ab") + "c", u"ab"},
        {"one byte", std::string("x"), u""},
        {"zero unit ends the text", utf16LeBytes(u"ab") + std::string(2, '\0') + utf16LeBytes(u"cd"), u"ab"},
        {"lone high surrogate", utf16LeBytes(u"a") + std::string("\x3D\xD8", 2) + utf16LeBytes(u"b"),
            u"a\uFFFDb"},
        {"lone low surrogate at the end", utf16LeBytes(u"a") + std::string("\x00\xDE", 2), u"a\uFFFD"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The value assigned is what the assignment yields, as given.
        EXPECT_EQ(edit.setValue(each.given), each.given);
        EXPECT_EQ(edit.VALUE(), utf16LeBytes(each.shown));
    }
}

TEST(MultiLineEditW, AValueThatIsNoStringSetsNothing)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, kEditId, gui::POINT{10, 20}, gui::DIMENSION{200, 80});
    const std::string kept = utf16LeBytes(u"κρατά");
    edit.setValue(kept);
    for (const rt::Usual& value : {rt::Usual(), rt::Usual(42), rt::Usual(true)}) {
        EXPECT_EQ(edit.setValue(value), "");
        EXPECT_EQ(edit.VALUE(), kept);
    }
}

TEST(MultiLineEditW, WithoutAWindowNothingIsReplacedOrSetAndTheValueIsEmpty)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, gui::RESOURCEID(999)); // no such control
    ASSERT_EQ(edit.HANDLE(), nullptr);
    edit.SHOW();
    edit._RECREATE();
    EXPECT_EQ(edit.HANDLE(), nullptr);
    EXPECT_FALSE(edit.recreated());
    EXPECT_FALSE(edit.ISUNICODE());
    const std::string bytes = utf16LeBytes(u"τίποτα");
    EXPECT_EQ(edit.setValue(bytes), bytes);
    EXPECT_EQ(edit.VALUE(), "");
    EXPECT_TRUE(owner.window.GETALLCHILDREN().empty());
}

// The Edit class's procedure for the tests below: it refuses to make a wide
// window, as a window that cannot be made does.
win::WNDPROC g_editClassProcedure = nullptr;

win::LRESULT refuseWideEdits(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (message == win::WM_NCCREATE && win::IsWindowUnicode(hwnd))
        return win::FALSE;
    return win::CallWindowProcA(g_editClassProcedure, hwnd, message, wParam, lParam);
}

// Puts the refusing procedure in the Edit class while it lives.
class WideEditsRefused {
public:
    explicit WideEditsRefused(win::HWND parent)
        : m_edit(win::CreateWindowExA(
            0, "Edit", "", win::WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr))
    {
        g_editClassProcedure = reinterpret_cast<win::WNDPROC>(
            win::SetClassLongA(m_edit, win::GCL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&refuseWideEdits)));
    }
    ~WideEditsRefused()
    {
        win::SetClassLongA(m_edit, win::GCL_WNDPROC, reinterpret_cast<win::LONG_PTR>(g_editClassProcedure));
        win::DestroyWindow(m_edit);
    }
    WideEditsRefused(const WideEditsRefused&) = delete;
    WideEditsRefused& operator=(const WideEditsRefused&) = delete;

private:
    win::HWND m_edit;
};

TEST(MultiLineEditW, AFailedReplacementLeavesTheOldEditShownRegisteredAndUnreplaced)
{
    Owner owner;
    std::unique_ptr<gui::MULTILINEEDITW> edit;
    {
        const WideEditsRefused refused(owner.window.HANDLE());
        edit = std::make_unique<gui::MULTILINEEDITW>(
            owner.window, kEditId, gui::POINT{10, 20}, gui::DIMENSION{200, 80});
        const win::HWND old = edit->HANDLE();
        ASSERT_TRUE(win::IsWindow(old));
        EXPECT_TRUE(win::IsWindowVisible(old));
        EXPECT_FALSE(edit->ISUNICODE());
        EXPECT_FALSE(edit->recreated());
        EXPECT_EQ(gui::WINDOW::GetObjectByHandle(old), edit.get());

        // A hidden edit stays hidden.
        edit->HIDE();
        sendRecreate(old);
        EXPECT_EQ(edit->HANDLE(), old);
        EXPECT_FALSE(win::IsWindowVisible(old));

        // SHOW tries again, fails again, and still shows the edit.
        edit->SHOW();
        EXPECT_EQ(edit->HANDLE(), old);
        EXPECT_TRUE(win::IsWindowVisible(old));
        EXPECT_FALSE(edit->recreated());

        // The text still goes in and out through the 8-bit window.
        const std::string bytes = utf16LeBytes(u"ακόμα");
        edit->setValue(bytes);
        EXPECT_EQ(edit->VALUE(), bytes);
    }
    // Once wide windows can be made again, the first SHOW replaces it.
    const win::HWND old = edit->HANDLE();
    edit->SHOW();
    EXPECT_NE(edit->HANDLE(), old);
    EXPECT_TRUE(edit->ISUNICODE());
    EXPECT_TRUE(edit->recreated());
    EXPECT_EQ(edit->VALUE(), utf16LeBytes(u"ακόμα"));
}

// The picture in the docs: Greek, CJK and an emoji in the wide edit, from
// the layer's pixels (the edit is Qt's own widget, painted into the owner's
// picture as Qt paints it), written to the build tree.
TEST(MultiLineEditW, PictureWithTextOutsideLatin1)
{
    Owner owner;
    gui::MULTILINEEDITW edit(owner.window, kEditId, gui::POINT{20, 20}, gui::DIMENSION{380, 180});
    edit.setFont(std::make_shared<gui::FONT>(gui::FONTSWISS, 16, "Liberation Sans"));
    edit.setValue(utf16LeBytes(u"Ελληνικά: Καλημέρα κόσμε\r\n中文：你好，世界\r\n日本語：こんにちは\r\n"
                               u"한국어: 안녕하세요\r\nEmoji: \U0001F600 \U0001F30D \U0001F680"));
    QApplication::processEvents();
    const QImage picture = win::detail::captureClient(owner.window.HANDLE());
    ASSERT_FALSE(picture.isNull());

    // The edit's place in the owner's client area: its inside is the window
    // colour, with dark text in its first line, and outside lies the face.
    const win::RECT rect = placeOf(edit.HANDLE()).rect;
    const QRgb window = win::GetSysColor(win::COLOR_WINDOW);
    const auto rgb = [](win::DWORD colour) {
        return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF));
    };
    EXPECT_EQ(picture.pixel(rect.right - 30, rect.bottom - 10) & 0xFFFFFF, rgb(window) & 0xFFFFFF);
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, rgb(win::GetSysColor(win::COLOR_BTNFACE)) & 0xFFFFFF);
    int dark = 0;
    for (int y = rect.top + 2; y < rect.top + 24; ++y)
        for (int x = rect.left + 2; x < rect.right - 2; ++x)
            dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
    EXPECT_GT(dark, 50);

    std::filesystem::create_directories(TSQ_GUI_PICTURE_DIR);
    EXPECT_TRUE(picture.save(QString::fromUtf8(TSQ_GUI_PICTURE_DIR "/wide_edit.png")));
}

} // namespace
