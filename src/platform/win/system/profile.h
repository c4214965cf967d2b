// Profile (INI) files: the Win32 functions with Windows' semantics over
// POSIX files. Nothing is cached; every call reads the file, and every change
// replaces it whole (a temporary file renamed over it), so a failed write
// leaves the file as it was.
#pragma once

#include "win/core/basic_types.h"
#include "win/system/ini_document.h"

namespace win {

// The value of key in section, without surrounding blanks and without one
// pair of enclosing quotes (" or '), cut to size - 1 bytes (never inside a
// UTF-8 character when the value is UTF-8). A missing file, section or key
// gives defaultValue without its trailing blanks (null means "").
// section null: the section names; key null: the section's keys — each list
// as names ending in '\0' with one more '\0' at the end; when it does not fit,
// the last name is cut, two '\0' end the buffer and the result is size - 2.
// An empty key list gives the default instead.
// Returns the number of bytes stored, without the final '\0'. As on Windows,
// the last error says why the default was given: ERROR_FILE_NOT_FOUND for a
// missing file, section or key, another error for a file that cannot be read.
DWORD GetPrivateProfileStringA(
    LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file);

// Writes key = value into section, creating the file and the section as
// needed. key null deletes the section, value null deletes the key. Names
// compare without regard to ASCII case. FALSE when the file cannot be read or
// replaced (the reason as the last error: ERROR_PATH_NOT_FOUND for a missing
// folder), is read-only (ERROR_ACCESS_DENIED), or a text holds a line break
// (ERROR_INVALID_PARAMETER).
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// WritePrivateProfileStringA with a choice of how a new section is set off
// from the ones before it; the settings file puts a blank line between them.
BOOL writeProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file, SectionSpacing spacing);

} // namespace win
