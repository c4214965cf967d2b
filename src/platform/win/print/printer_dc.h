// Printer DCs: CreateDCA for a printer, its settings (DEVMODEA) and the
// printers this computer has.
//
// A printer DC keeps what is drawn on a page as a display list (see
// gdi/state/display_list.h) and plays it onto the printer when the page ends (see
// print_jobs.h): the page comes out as vector figures, text as text. Its
// device pixels are those of a 600 DPI printer on the paper's printable
// area, (0, 0) at its upper-left corner; page coordinates are 32-bit.
// Every GDI call takes a printer DC. What needs pixels works as on a
// printer without that capability: GetPixel gives CLR_INVALID, flood fill
// and MaskBlt fail, a printer DC is no blit source, and a blit that combines
// its source with a pattern fails. A raster operation other than a copy is
// drawn as what it gives on white paper (R2_NOP draws nothing); a blit
// leaves one image of what it gives on white paper.
//
// Printers: every CUPS queue Qt finds, by its name, and "PDF", a printer
// that writes a PDF file, which is always there and is the default printer
// when CUPS has none. Its port is the file's path. QPrinter is made only
// for a CUPS printer's DC, never at start-up.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// The PDF printer's device name.
inline constexpr const char* PDF_PRINTER_NAME = "PDF";

inline constexpr int CCHDEVICENAME = 32;

// DEVMODEA's dmFields: which of its settings count.
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr DWORD DM_COPIES = 0x00000100;

inline constexpr SHORT DMORIENT_PORTRAIT = 1;
inline constexpr SHORT DMORIENT_LANDSCAPE = 2;

// Paper sizes; 0 stands for the size dmPaperWidth x dmPaperLength gives.
inline constexpr SHORT DMPAPER_LETTER = 1;
inline constexpr SHORT DMPAPER_LEGAL = 5;
inline constexpr SHORT DMPAPER_A3 = 8;
inline constexpr SHORT DMPAPER_A4 = 9;
inline constexpr SHORT DMPAPER_A5 = 11;

// A printer's settings: the subset of Windows' record this system uses.
// Lengths are tenths of a millimetre, of the paper as it is fed (portrait).
struct DEVMODEA {
    char dmDeviceName[CCHDEVICENAME] = {};
    WORD dmSize = sizeof(DEVMODEA);
    DWORD dmFields = 0;
    SHORT dmOrientation = DMORIENT_PORTRAIT;
    SHORT dmPaperSize = DMPAPER_A4;
    SHORT dmPaperLength = 0;
    SHORT dmPaperWidth = 0;
    SHORT dmCopies = 1;
};

// A DC of the printer `device` ("PDF" or a CUPS queue); `driver` is not
// looked at, `port` is the PDF printer's file (it may be given later, in
// StartDocA's DOCINFOA). `settings`, when given, changes what its dmFields
// name: paper (A4 for the PDF printer, the printer's own else), orientation
// and copies. NULL with ERROR_INVALID_PRINTER_NAME for a printer that is not
// there, ERROR_INVALID_PARAMETER for settings of the wrong size. DeleteDC
// ends it, and a job that is still running is cancelled.
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODEA* settings);

// DocumentPropertiesA's modes.
inline constexpr DWORD DM_OUT_BUFFER = 2;
inline constexpr DWORD DM_IN_BUFFER = 8;

// The settings `device` prints with: its own (the PDF printer: A4; a CUPS
// printer: its paper; portrait, one copy), changed by `input` where its
// dmFields say when `mode` has DM_IN_BUFFER, written to `output` with every
// field filled (the paper's width and length too) when `mode` has
// DM_OUT_BUFFER. There are no printer handles here: `printer` is not looked
// at, the device names the printer. IDOK (1) when done; with `mode` 0 the
// size of the record; -1 for a printer that is not there
// (ERROR_INVALID_PRINTER_NAME) or a record of the wrong size.
LONG DocumentPropertiesA(
    HWND owner, HANDLE printer, LPCSTR device, DEVMODEA* output, const DEVMODEA* input, DWORD mode);

// The default printer's name: CUPS's default, else the PDF printer. `size`
// is the buffer's size in bytes and receives what the name needs with its
// zero byte; FALSE with ERROR_INSUFFICIENT_BUFFER when it does not fit.
BOOL GetDefaultPrinterA(LPSTR buffer, DWORD* size);
// Whether `device` names a printer of this computer.
BOOL PrinterExists(LPCSTR device);

} // namespace win
