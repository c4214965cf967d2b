// The toolbar control ("ToolbarWindow32"): a strip of image buttons at the
// top of its parent's client area, over a Qt tool bar. Each button shows one
// image of the toolbar's image list, has a command id and a state; a click
// on an enabled button posts WM_COMMAND to the parent with the id in the low
// word of wParam (the high word 0, as a menu choice) and the toolbar in
// lParam. It is posted, as a menu's command is, so that the command may
// destroy the toolbar and its window.
//
// The image list: TB_ADDBITMAP cuts a bitmap into images of the bitmap size
// (TB_SETBITMAPSIZE, 16 x 15 at first) from left to right and appends them;
// the standard images (HINST_COMMCTRL with IDB_STD_SMALL_COLOR) are fifteen
// 16 x 16 pictures the layer draws, numbered as the STD_ values below.
//
// Geometry: the toolbar is as wide as its parent's client area and lies on
// its upper edge; it places itself so when it is made and whenever it gets
// WM_SIZE or TB_AUTOSIZE (a parent forwards its WM_SIZE, as with the status
// bar). Its height is the button height and 3 pixels above and below. A
// button is the bitmap size and 7 by 6 pixels of frame, unless
// TB_SETBUTTONSIZE gives another size. TBSTYLE_FLAT shows buttons without a
// frame until the mouse is over them; a style changed later shows after
// TB_AUTOSIZE.
//
// The states: TBSTATE_CHECKED and TBSTATE_PRESSED both show the button down;
// a TBSTYLE_CHECK button changes its checked state with each click, a plain
// one keeps its state (the program decides). TBSTATE_ENABLED clear: greyed,
// a click does nothing.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* TOOLBARCLASSNAMEA = "ToolbarWindow32";

// Window styles of the toolbar.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

// A button's style (TBBUTTON::fsStyle).
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
inline constexpr BYTE TBSTYLE_SEP = 0x01;
inline constexpr BYTE TBSTYLE_CHECK = 0x02;

// A button's state (TBBUTTON::fsState).
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;

struct TBBUTTON {
    int iBitmap = 0; // index in the image list; a separator's width (0: the default)
    int idCommand = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    BYTE bReserved[6] = {};
    DWORD_PTR dwData = 0;
    LONG_PTR iString = 0;
};

// TB_ADDBITMAP's source: a bitmap handle in nID with a null hInst, or the
// standard images with HINST_COMMCTRL and IDB_STD_SMALL_COLOR.
struct TBADDBITMAP {
    HINSTANCE hInst = nullptr;
    UINT_PTR nID = 0;
};

inline const HINSTANCE HINST_COMMCTRL = reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(-1));
inline constexpr UINT_PTR IDB_STD_SMALL_COLOR = 0;

// The standard images, in the order of their strip.
inline constexpr int STD_CUT = 0;
inline constexpr int STD_COPY = 1;
inline constexpr int STD_PASTE = 2;
inline constexpr int STD_UNDO = 3;
inline constexpr int STD_REDOW = 4;
inline constexpr int STD_DELETE = 5;
inline constexpr int STD_FILENEW = 6;
inline constexpr int STD_FILEOPEN = 7;
inline constexpr int STD_FILESAVE = 8;
inline constexpr int STD_PRINTPRE = 9;
inline constexpr int STD_PROPERTIES = 10;
inline constexpr int STD_HELP = 11;
inline constexpr int STD_FIND = 12;
inline constexpr int STD_REPLACE = 13;
inline constexpr int STD_PRINT = 14;
inline constexpr int kStandardImageCount = 15;

// The messages. Buttons are named by their command id unless said otherwise.
// wParam the id, LOWORD(lParam) TRUE or FALSE; FALSE for an id no button has.
inline constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;
inline constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
inline constexpr UINT TB_PRESSBUTTON = WM_USER + 3;
// wParam the id; whether the state bit is set; -1 for an id no button has.
inline constexpr UINT TB_ISBUTTONENABLED = WM_USER + 9;
inline constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
inline constexpr UINT TB_ISBUTTONPRESSED = WM_USER + 11;
// wParam the id, LOWORD(lParam) the new TBSTATE_ bits.
inline constexpr UINT TB_SETSTATE = WM_USER + 17;
// wParam the id; the TBSTATE_ bits, -1 for an id no button has.
inline constexpr UINT TB_GETSTATE = WM_USER + 18;
// wParam how many images the bitmap holds, lParam a TBADDBITMAP. Returns the
// index of its first image, -1 when nothing was added.
inline constexpr UINT TB_ADDBITMAP = WM_USER + 19;
// wParam the count, lParam the TBBUTTON array; appended. TRUE or FALSE.
inline constexpr UINT TB_ADDBUTTONSA = WM_USER + 20;
// wParam the index before which (past the end: at the end), lParam one TBBUTTON.
inline constexpr UINT TB_INSERTBUTTONA = WM_USER + 21;
// wParam the index. TRUE or FALSE.
inline constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
// wParam the index, lParam a TBBUTTON that takes the button. TRUE or FALSE.
inline constexpr UINT TB_GETBUTTON = WM_USER + 23;
inline constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
// wParam the id; the button's index, -1 for none.
inline constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;
// wParam the index, lParam a RECT that takes the button's rectangle in the
// toolbar's client pixels.
inline constexpr UINT TB_GETITEMRECT = WM_USER + 29;
// wParam sizeof(TBBUTTON); nothing else is taken.
inline constexpr UINT TB_BUTTONSTRUCTSIZE = WM_USER + 30;
// lParam MAKELONG(width, height) of a button, or of an image.
inline constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;
inline constexpr UINT TB_SETBITMAPSIZE = WM_USER + 32;
// Places the toolbar at its parent's upper edge again.
inline constexpr UINT TB_AUTOSIZE = WM_USER + 33;
// MAKELONG(width, height) of a button.
inline constexpr UINT TB_GETBUTTONSIZE = WM_USER + 58;

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers the toolbar class for good, with the other standard controls.
void addToolbarClass(ClassRegistry& registry);

} // namespace win::detail
