// The print dialog: PrintDlgA shows Qt's own print dialog (not the
// desktop's) on the modal road, for choosing the printer, or the PDF
// printer and its file, the paper, the orientation and the copies. With
// PD_PRINTSETUP it is the printer set-up: only the printer and its page are
// chosen, no pages to print.
//
// The printer to start from comes in a PRINTERNAMESA record (empty device:
// the default printer) and its settings in a DEVMODEA (see
// print/printer_dc.h); on Windows both are global memory blocks, here they
// are the caller's records, which get the choice back. With PD_RETURNDC the
// call also makes a DC of the chosen printer (hDC; the caller deletes it).
// A cancelled dialog changes nothing.
//
// Each call is logged as kind "PrintDlgA", captioned "Print Setup" or
// "Print", with the flags and the details "device", "output" (the PDF
// printer's file), "orientation" (1 portrait, 2 landscape), "paper"
// (DMPAPER_*, 0 for another size) and "copies". A script answers with
// printerChoiceAnswer() (test::ModalScript::choosePrinter); result 0
// cancels. A scripted choice no user could make (a printer that is not
// there, the PDF printer without a file, an unknown paper or orientation) is
// treated as unanswered.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/dialogs/common_dialog_error.h"
#include "win/dialogs/modal.h"
#include "win/print/printer_dc.h"

#include <string>

namespace win {

inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDC = 0x00000100;

// CommDlgExtendedError's codes of the print dialog.
inline constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;
inline constexpr DWORD PDERR_PRINTERNOTFOUND = 0x100B;

// A printer's names: its driver, its device name and its port (the PDF
// printer's file), as texts.
struct PRINTERNAMESA {
    char szDriver[32] = {};
    char szDevice[256] = {};
    char szOutput[4096] = {};
};

struct PRINTDLGA {
    DWORD lStructSize = sizeof(PRINTDLGA);
    HWND hwndOwner = nullptr;
    DEVMODEA* lpDevMode = nullptr; // in and out; may be null
    PRINTERNAMESA* lpNames = nullptr; // in and out; may be null
    HDC hDC = nullptr; // out, with PD_RETURNDC
    DWORD Flags = 0;
    WORD nCopies = 1; // out
};

// TRUE with the choice in the records; FALSE when the user cancelled
// (CommDlgExtendedError() 0) or the call failed (its code:
// CDERR_STRUCTSIZE, PDERR_PRINTERNOTFOUND for a starting printer that is not
// there, PDERR_CREATEICFAILURE when the DC cannot be made).
BOOL PrintDlgA(PRINTDLGA* request);

// What the user chose in the print dialog; 0 keeps what the dialog showed.
struct PrinterChoice {
    std::string device = PDF_PRINTER_NAME;
    std::string output; // the PDF printer's file
    SHORT orientation = 0;
    SHORT paperSize = 0;
    SHORT copies = 0;
};
// How a modal answer carries it.
ModalAnswer printerChoiceAnswer(const PrinterChoice& choice);

} // namespace win
