// Wide-character windows: UTF-16 text in and out without loss (checked with
// glibc's iconv as an oracle we did not write), the wide flag, and the
// notification format.
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "utf16_bytes.h"
#include "win/controls/edit_control.h"
#include "win/core/last_error.h"
#include "window_test_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::iconvToUtf8;
using testsupport::utf16LeBytes;

using namespace wintest;

std::u16string wideText(HWND hwnd)
{
    const int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

struct WideCase {
    const char* what;
    std::u16string text;
    std::string utf8;
};

// Greek, CJK, an emoji outside the basic plane (a surrogate pair), and a
// multi-line edit's line break.
const WideCase kWideCases[] = {
    {"Greek", u"Καλημέρα κόσμε", "Καλημέρα κόσμε"},
    {"CJK", u"漢字とかな、한글", "漢字とかな、한글"},
    {"emoji", u"ok \U0001F600!", "ok \U0001F600!"},
    {"lines", u"α\r\nβ \U0001F30D", "α\r\nβ \U0001F30D"},
    {"empty", u"", ""},
};

TEST(UnicodeWindows, TextOutsideLatin1RoundTripsThroughEditsAndPlainWindowsAsIconvReadsIt)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    for (const WideCase& each : kWideCases) {
        SCOPED_TRACE(each.what);
        const HWND plain = windows.keep(CreateWindowExW(
            0, u"TsqRecording", each.text.c_str(), WS_CHILD, 0, 0, 50, 20, top, nullptr, nullptr, &log));
        const HWND edit = windows.keep(CreateWindowExW(
            0, u"Edit", u"", WS_CHILD | ES_MULTILINE, 0, 30, 100, 40, top, nullptr, nullptr, nullptr));
        ASSERT_TRUE(plain && edit);
        EXPECT_TRUE(SetWindowTextW(edit, each.text.c_str()));
        for (const HWND hwnd : {plain, edit}) {
            const std::u16string back = wideText(hwnd);
            EXPECT_EQ(back, each.text);
            EXPECT_EQ(GetWindowTextLengthW(hwnd), static_cast<int>(each.text.size()));
            // The 8-bit calls see the same text in the ANSI code page, UTF-8.
            char narrow[128] = {};
            GetWindowTextA(hwnd, narrow, sizeof narrow);
            EXPECT_EQ(std::string(narrow), each.utf8);
            const auto decoded = iconvToUtf8(utf16LeBytes(back));
            if (!decoded)
                TSQ_SKIP_OR_FAIL_WHEN_MISSING("iconv");
            EXPECT_EQ(*decoded, each.utf8);
        }
    }
}

TEST(UnicodeWindows, AWideWindowIsMarkedBeforeItsProcedureHearsOfItAndTheProcedureSeesUtf8)
{
    Windows windows;
    MessageLog log;
    bool wideAtCreate = false;
    std::string createdName;
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_NCCREATE) {
            wideAtCreate = IsWindowUnicode(hwnd);
            createdName = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName;
        }
        return std::nullopt;
    };
    const HWND wide = windows.keep(CreateWindowExW(
        0, u"TsqRecording", u"Ώρα", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, &log));
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wideAtCreate);
    EXPECT_EQ(createdName, "Ώρα");
    EXPECT_TRUE(IsWindowUnicode(wide));
    EXPECT_FALSE(IsWindowUnicode(windows.top(log)));
    EXPECT_FALSE(IsWindowUnicode(nullptr));
}

TEST(UnicodeWindows, AnUnknownClassFailsAsInTheEightBitCall)
{
    SetLastError(0);
    EXPECT_EQ(
        CreateWindowExW(0, u"NoSuchClass", u"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

TEST(UnicodeWindows, AShortBufferNeverSplitsASurrogatePairAndAlwaysEndsInZero)
{
    Windows windows;
    MessageLog log;
    const HWND hwnd = windows.keep(CreateWindowExW(
        0, u"TsqRecording", u"a\U0001F600b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &log));
    // a, the pair's two units, b.
    struct Cut {
        int maxCount;
        std::u16string expected;
    };
    for (const Cut& cut : {Cut{1, u""}, Cut{2, u"a"}, Cut{3, u"a"}, Cut{4, u"a\U0001F600"},
             Cut{5, u"a\U0001F600b"}, Cut{9, u"a\U0001F600b"}}) {
        SCOPED_TRACE(cut.maxCount);
        char16_t buffer[10];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        const int copied = GetWindowTextW(hwnd, buffer, cut.maxCount);
        EXPECT_EQ(copied, static_cast<int>(cut.expected.size()));
        EXPECT_EQ(std::u16string(buffer, static_cast<std::size_t>(copied)), cut.expected);
        EXPECT_EQ(buffer[copied], u'\0');
        EXPECT_EQ(buffer[cut.maxCount], u'#'); // nothing beyond the buffer's size
    }
    char16_t untouched = u'#';
    EXPECT_EQ(GetWindowTextW(hwnd, &untouched, 0), 0);
    EXPECT_EQ(untouched, u'#');
}

TEST(UnicodeWindows, ADeadWindowGivesNoTextAndSaysWhy)
{
    Windows windows;
    MessageLog log;
    const HWND hwnd
        = CreateWindowExW(0, u"TsqRecording", u"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &log);
    DestroyWindow(hwnd);
    char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
    SetLastError(0);
    EXPECT_EQ(GetWindowTextW(hwnd, buffer, 4), 0);
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(SetWindowTextW(hwnd, u"y"));
    EXPECT_FALSE(IsWindowUnicode(hwnd));
}

TEST(UnicodeWindows, LoneSurrogatesBecomeReplacementCharacters)
{
    Windows windows;
    MessageLog log;
    const HWND hwnd = windows.keep(
        CreateWindowExW(0, u"TsqRecording", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &log));
    const char16_t broken[] = {u'x', 0xD83D, u'y', 0xDE00, 0};
    EXPECT_TRUE(SetWindowTextW(hwnd, broken));
    EXPECT_EQ(wideText(hwnd), u"x\uFFFDy\uFFFD");
    EXPECT_TRUE(SetWindowTextW(hwnd, nullptr));
    EXPECT_EQ(wideText(hwnd), u"");
}

TEST(UnicodeWindows, NotificationFormatFollowsTheWideFlagAndIsKeptPerControl)
{
    Windows windows;
    MessageLog log;
    const HWND narrowParent = windows.top(log);
    const HWND wideParent = windows.keep(CreateWindowExW(
        0, u"TsqRecording", u"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, &log));
    const HWND control = windows.child(log, narrowParent);

    EXPECT_EQ(SendMessageA(narrowParent, WM_NOTIFYFORMAT, 0, NF_QUERY), NFR_ANSI);
    EXPECT_EQ(SendMessageA(wideParent, WM_NOTIFYFORMAT, 0, NF_QUERY), NFR_UNICODE);

    EXPECT_FALSE(SendMessageA(control, CCM_GETUNICODEFORMAT, 0, 0));
    EXPECT_EQ(SendMessageA(control, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(wideParent), NF_REQUERY),
        NFR_UNICODE);
    EXPECT_TRUE(SendMessageA(control, CCM_GETUNICODEFORMAT, 0, 0));
    EXPECT_TRUE(SendMessageA(control, CCM_SETUNICODEFORMAT, FALSE, 0)); // the format before
    EXPECT_FALSE(SendMessageA(control, CCM_GETUNICODEFORMAT, 0, 0));
    // The requery asked the parent, which heard of it.
    const auto asked = log.of(WM_NOTIFYFORMAT);
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(std::find(asked.begin(), asked.end(),
                  Recorded{wideParent, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(control), NF_QUERY}),
        asked.end());
}

} // namespace
