// Wide-character windows over the layer's UTF-8 texts.
#include "win/window/unicode_windows.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/message_numbers.h"
#include "win/system/code_pages.h"
#include "win/window/create_window.h"
#include "win/window/send_message.h"
#include "win/window/window_state.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <algorithm>
#include <string>

namespace win {

namespace {

// Lone surrogates become U+FFFD (see code_pages.h).
std::string utf8Of(LPCWSTR text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.resize(static_cast<std::size_t>(size) - 1);
    return converted;
}

std::u16string wideTextOf(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::u16string converted(static_cast<std::size_t>(std::max(size, 0)), u'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), length, converted.data(), size);
    return converted;
}

std::string windowText(HWND hwnd)
{
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), length + 1)));
    return text;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // A class given by number stays a number.
    const auto* classNumber = reinterpret_cast<LPCSTR>(className);
    const std::string classText = IS_INTRESOURCE(classNumber) ? std::string() : utf8Of(className);
    const std::string text = utf8Of(windowName);
    return detail::createWindow(true, exStyle, IS_INTRESOURCE(classNumber) ? classNumber : classText.c_str(),
        windowName ? text.c_str() : nullptr, style, x, y, width, height, parent, menu, instance, param);
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const std::string converted = utf8Of(text);
    return SetWindowTextA(hwnd, converted.c_str());
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!buffer || maxCount <= 0)
        return 0;
    buffer[0] = u'\0';
    if (!IsWindow(hwnd))
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, 0);
    const std::u16string text = wideTextOf(windowText(hwnd));
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(maxCount) - 1);
    if (length < text.size() && length > 0 && isHighSurrogate(text[length - 1]))
        --length;
    std::copy_n(text.begin(), length, buffer);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}

int GetWindowTextLengthW(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!IsWindow(hwnd))
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, 0);
    return static_cast<int>(wideTextOf(windowText(hwnd)).size());
}

BOOL IsWindowUnicode(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry && entry->unicode ? TRUE : FALSE;
}

LRESULT detail::defaultNotifyFormat(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowEntry* entry = windowTable().find(hwnd);
    if (!entry)
        return 0;
    switch (message) {
    case WM_NOTIFYFORMAT:
        if (lParam == NF_QUERY)
            return entry->unicode ? NFR_UNICODE : NFR_ANSI;
        if (lParam == NF_REQUERY) {
            const LRESULT answer = SendMessageA(
                reinterpret_cast<HWND>(wParam), WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(hwnd), NF_QUERY);
            // The parent's procedure may have destroyed the window meanwhile.
            if ((entry = windowTable().find(hwnd)))
                entry->unicodeNotifications = answer == NFR_UNICODE;
            return answer;
        }
        return 0;
    case CCM_SETUNICODEFORMAT: {
        const bool before = entry->unicodeNotifications;
        entry->unicodeNotifications = wParam != 0;
        return before ? TRUE : FALSE;
    }
    case CCM_GETUNICODEFORMAT:
        return entry->unicodeNotifications ? TRUE : FALSE;
    default:
        return 0;
    }
}

} // namespace win
