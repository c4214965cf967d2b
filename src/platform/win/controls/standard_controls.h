// The standard controls every program finds registered: "Button", "Static",
// "Edit" and "ListBox" (class names compare without case), the status bar
// (status_bar.h), the trackbar (trackbar.h), the tab control (tab_control.h),
// the toolbar (toolbar.h), the list view (list_view.h) and the progress bar
// (progress_bar.h). Buttons and statics are windows of the layer with their
// own procedures that paint through GDI, as user32 paints them; edits are
// Qt's QLineEdit and QPlainTextEdit, list boxes Qt's QListWidget.
//
// Buttons and statics have CS_PARENTDC: they draw on their parent's surface,
// so what they leave unpainted shows the parent. Before painting they ask
// their parent for a brush and the DC's colours with WM_CTLCOLORSTATIC
// (statics, check boxes, radio buttons, group boxes) or WM_CTLCOLORBTN (push
// buttons); the hollow brush means no background at all.
#pragma once

#include "win/controls/button.h"
#include "win/controls/edit_control.h"
#include "win/controls/list_box.h"
#include "win/controls/static_control.h"
#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

namespace win {

// WM_GETDLGCODE answers: what a control wants of the keyboard and what it is.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Owner drawing: WM_DRAWITEM goes to the parent with the control's id in
// wParam and a DRAWITEMSTRUCT in lParam whenever the control is painted.
inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;

inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;

inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    UINT_PTR itemData = 0;
};

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers "Button", "Static", "Edit", "ListBox", the status bar, the
// trackbar, the tab control, the toolbar, the list view and the progress bar
// for good; the composition root does it once, when the layer starts.
void addStandardControls(ClassRegistry& registry);

} // namespace win::detail
