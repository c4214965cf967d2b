#include "win/shell/shell_execute.h"

#include "win/core/gui_thread.h"
#include "win/shell/url_open.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace win {

namespace {

HINSTANCE answer(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(code));
}

bool isOpen(LPCSTR operation)
{
    if (!operation || !*operation)
        return true;
    std::string verb(operation);
    for (char& each : verb)
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return verb == "open";
}

// A URL begins with its scheme: a letter, then letters, digits, "+", "-" or
// ".", then ":".
bool hasScheme(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto each = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(each) && each != '+' && each != '-' && each != '.')
            return false;
    }
    return true;
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int)
{
    if (!detail::checkGuiThread())
        return answer(SE_ERR_ACCESSDENIED);
    if (!file || !*file)
        return answer(SE_ERR_FNF);
    if (!isOpen(operation) || (parameters && *parameters))
        return answer(SE_ERR_NOASSOC);
    std::string target(file);
    if (!hasScheme(target)) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = directory && *directory ? fs::path(directory) : fs::current_path(ec);
        const fs::path path = fs::path(target).is_absolute() ? fs::path(target) : base / target;
        if (!fs::exists(path, ec))
            return answer(SE_ERR_FNF);
        target = fs::absolute(path, ec).lexically_normal().string();
    }
    return answer(OpenUrl(target) ? kShellExecuteSuccess : SE_ERR_NOASSOC);
}

} // namespace win
