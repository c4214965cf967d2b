// Print jobs on a printer DC (see printer_dc.h): StartDocA opens the
// document, StartPage and EndPage bracket each page, EndDoc finishes it and
// AbortDoc throws it away.
//
// What is drawn between StartPage and EndPage is kept and played onto the
// printer at EndPage; drawing outside a page leaves nothing. A PDF document
// is made in memory and written at EndDoc in one step (a temporary file
// beside it, renamed over it), so the file is either the whole document or
// untouched; StartDocA already refuses an output that cannot be written (a
// folder that does not exist or takes no new file, a read-only file, a
// folder's name). A job succeeds only when EndDoc returns a positive value.
//
// Each call returns a positive value when it succeeds and SP_ERROR (or 0 for
// a DC that is none) with the last error set when it fails: a call out of
// order (a page outside a document, a second document) gives
// ERROR_INVALID_PARAMETER. After a failing page the document can only be
// aborted.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

inline constexpr int SP_ERROR = -1;

struct DOCINFOA {
    int cbSize = sizeof(DOCINFOA);
    LPCSTR lpszDocName = nullptr; // the PDF's title, the job's name
    LPCSTR lpszOutput = nullptr; // a PDF file to print into instead of the printer
    LPCSTR lpszDatatype = nullptr; // not looked at
    DWORD fwType = 0; // not looked at
};

// The job's number (positive).
int StartDocA(HDC hdc, const DOCINFOA* info);
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

} // namespace win
