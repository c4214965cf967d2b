// ShellExecuteA: opens a file or an address with the desktop's program for
// it, through OpenUrl (url_open.h), so tests record it with a UrlRecorder.
// Only the verb "open" (or none) without parameters is known: the file is one
// URL with its scheme ("https:", "mailto:", ...) or a path, a relative one
// counting from the folder given (else the current one); it is handed on as
// it is and never read by a shell. Programs are started with StartProgram
// (program_start.h) instead.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// What ShellExecuteA answers as its HINSTANCE: above 32 for success, else
// one of these.
inline constexpr int SE_ERR_FNF = 2; // the file does not exist
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_NOASSOC = 31; // no program for it, or a verb or parameters not known here
inline constexpr int kShellExecuteSuccess = 42;

// `owner` and the show command are taken as given and change nothing.
HINSTANCE ShellExecuteA(
    HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand);

} // namespace win
