// Code pages: conversions between 8-bit code pages and UTF-16, over glibc's
// iconv with the Windows code-page numbers (UTF-8 has a codec of its own).
// The computer's ANSI code page is UTF-8, its OEM code page 850.
//
// Decisions where Windows has no single answer here:
// - Characters the target cannot represent become the default character '?'
//   (one per UTF-16 unit, as Windows does for a surrogate pair); there is no
//   best-fit mapping.
// - Bytes that are not valid in the source code page become U+FFFD, one for
//   each maximal ill-formed subsequence in UTF-8 and one per byte elsewhere;
//   with MB_ERR_INVALID_CHARS the call fails instead. Lone surrogates written
//   to UTF-8 become U+FFFD.
#pragma once

#include "win/core/basic_types.h"

namespace win {

using LCTYPE = DWORD;

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_MACCP = 2;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_UTF7 = 65000;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x00000001;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;

inline constexpr LCID LOCALE_NEUTRAL = 0x0000;
inline constexpr LCID LOCALE_INVARIANT = 0x007F;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

inline constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x00001004;

// The computer's code pages: 65001 (UTF-8) and 850.
UINT GetACP();
UINT GetOEMCP();

// TRUE for a code page that iconv can convert (and for UTF-7 and UTF-8);
// FALSE for the placeholders CP_ACP, CP_OEMCP, CP_MACCP, CP_THREAD_ACP. FALSE
// is an answer, not a failure: the last error stays as it was.
BOOL IsValidCodePage(UINT codePage);

// Windows' contract: a length of -1 means zero-terminated, and the
// terminator is then converted too; an output size of 0 asks for the size
// needed. 0 on failure, with the last error: ERROR_INVALID_PARAMETER for an
// unknown code page or bad arguments, ERROR_INVALID_FLAGS for flags the code
// page does not take, ERROR_INSUFFICIENT_BUFFER for output too small,
// ERROR_NO_UNICODE_TRANSLATION for invalid input with the ERR flag.
int MultiByteToWideChar(
    UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide, int wideLength);
// defaultChar: the byte for unrepresentable characters (null: '?');
// usedDefaultChar receives whether it was needed. Both must be null for UTF-7 and UTF-8.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
    int multiByteLength, LPCSTR defaultChar, BOOL* usedDefaultChar);

// Only LOCALE_IDEFAULTANSICODEPAGE: the Windows default ANSI code page of the
// locale's language as decimal text, "0" for languages that have none
// (Unicode-only). The neutral, user and system default locales answer "0" as
// well: this computer's locale is a UTF-8 locale, which Windows describes as
// having no ANSI code page, so callers fall back to GetACP(). Returns the
// characters stored including the terminator, the size needed when size is 0,
// and 0 for an unknown language (ERROR_INVALID_PARAMETER), another LCTYPE
// (ERROR_INVALID_FLAGS) or a buffer too small (ERROR_INSUFFICIENT_BUFFER).
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size);

} // namespace win
