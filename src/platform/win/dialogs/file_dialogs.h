// The open and save file dialogs: GetOpenFileNameA and GetSaveFileNameA fill
// an OPENFILENAMEA record, run a Qt file dialog (Qt's own, not the desktop's,
// so it looks the same everywhere and tests can script it) through the modal
// road, and write the chosen path into the record's buffer.
//
// Paths are POSIX paths in UTF-8; folder texts end in "/".
// - Filters: lpstrFilter holds pairs "name\0pattern\0" and ends with an extra
//   zero byte; a pattern may list several masks separated by ";". Masks match
//   as on Windows: "?" one character, "*" any run, "*.*" every name (also one
//   without a dot); "[" is an ordinary character. nFilterIndex (1-based; 0 or
//   out of range: the first) selects the filter shown first and receives the
//   one the user ended with.
// - Where the dialog opens: the folder of the text in lpstrFile when it has
//   one that exists, else lpstrInitialDir, else the current folder. The name
//   part of lpstrFile (a mask such as "*.gsb" too) is put in the name box.
// - The chosen file goes into lpstrFile as a full path. With
//   OFN_ALLOWMULTISELECT and several files chosen, lpstrFile holds the
//   folder (ending in "/"), a zero byte, each name followed by a zero byte,
//   and one zero byte more; the record always has this explorer form
//   (OFN_EXPLORER is taken as set). A result that does not fit into nMaxFile
//   bytes fails with FNERR_BUFFERTOOSMALL.
// - OFN_FILEMUSTEXIST (open dialogs), OFN_PATHMUSTEXIST: a chosen name that
//   breaks them is refused as Windows refuses it: a warning (MessageBoxA,
//   MB_OK | MB_ICONEXCLAMATION, captioned with the dialog's title) and the
//   dialog asks again.
// - OFN_OVERWRITEPROMPT (save dialogs): Qt's dialog asks before it takes an
//   existing file. A scripted answer is the user's final word: it counts as
//   confirmed and no question is logged.
// - lpstrDefExt: appended with a "." to a chosen name without extension.
// - OFN_HIDEREADONLY, OFN_ENABLESIZING: Qt's dialog has no read-only box and
//   can always be resized, so both hold whatever is asked. OFN_SHOWHELP: no
//   help button ever shows. OFN_ENABLEHOOK: the hook is never called; Qt's
//   dialog sends none of the messages a hook procedure would get.
//
// Each call goes the modal road (runModal) and is logged as kind
// "GetOpenFileNameA" or "GetSaveFileNameA": the caption (lpstrTitle, or
// "Open"/"Save As" without one), the flags, and the details "filters" (the
// names and patterns joined by "|": "NTv2 (*.gsb)|*.gsb|All|*.*"), "filter"
// (the 1-based index shown first), "folder" (where it opens, ending in "/"),
// "file" (the name put in the name box) and "default extension". A script
// answers with fileChoiceAnswer() (test::ModalScript::chooseFiles): the
// paths chosen, absolute or relative to the folder the dialog opened in,
// and the filter the user ended with; result 0 cancels. A scripted answer
// that no user could give (no path, a folder, several folders, a filter
// that does not exist) is a fault of the script: it is treated as unanswered.
#pragma once

#include "win/core/basic_types.h"
#include "win/dialogs/common_dialog_error.h"
#include "win/dialogs/modal.h"

#include <string>
#include <vector>

namespace win {

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// CommDlgExtendedError's codes of the file dialogs.
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct OPENFILENAMEA {
    DWORD lStructSize = 0; // sizeof(OPENFILENAMEA)
    HWND hwndOwner = nullptr;
    LPCSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 0;
    LPSTR lpstrFile = nullptr; // in: the initial name; out: the choice
    DWORD nMaxFile = 0; // bytes of lpstrFile, its zero bytes included
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCSTR lpstrDefExt = nullptr;
    LPOFNHOOKPROC lpfnHook = nullptr; // never called, see above
};

// TRUE with the choice in lpstrFile and nFilterIndex; FALSE when the user
// cancelled (CommDlgExtendedError() 0) or the call failed (its code).
BOOL GetOpenFileNameA(OPENFILENAMEA* request);
BOOL GetSaveFileNameA(OPENFILENAMEA* request);

// How a modal answer carries a file dialog's choice: `paths` chosen with the
// 1-based filter the user ended with.
ModalAnswer fileChoiceAnswer(const std::vector<std::string>& paths, int filterIndex = 1);

} // namespace win
