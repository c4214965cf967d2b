// The list view ("SysListView32") over Qt's QTreeWidget, in the report view
// only: columns with a caption and a width in pixels, and rows of texts, one
// for each column. Texts are UTF-8. What the program does through messages
// tells nobody. Not supported: the icon and list views, images, sorting,
// selection messages, editing the labels.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* WC_LISTVIEWA = "SysListView32";

// List view styles; only the report view is shown, whatever the style says.
inline constexpr DWORD LVS_ICON = 0x0000;
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;

// What LVCOLUMNA brings.
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;

inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;

struct LVCOLUMNA {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

// What LVITEMA brings.
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_PARAM = 0x0004;

struct LVITEMA {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

inline constexpr UINT LVM_FIRST = 0x1000;
// The number of rows.
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
// lParam an LVITEMA: iItem the row before which it goes (past the end: at
// the end), pszText the first column's text; returns the row, or -1.
inline constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
// wParam the row; FALSE for a row that is not there.
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
// lParam a zero-terminated text; its width in pixels in the control's font.
inline constexpr UINT LVM_GETSTRINGWIDTHA = LVM_FIRST + 17;
// wParam the column; its width in pixels, 0 for a column that is not there.
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
// wParam the column, lParam MAKELPARAM(width, 0); FALSE for a column that
// is not there. Widths below 0 count as 0.
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
// wParam the column before which it goes (past the end: at the end), lParam
// an LVCOLUMNA; returns the column, or -1.
inline constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
// wParam the column; FALSE for a column that is not there.
inline constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
// wParam the row, lParam an LVITEMA: iSubItem the column, pszText the
// buffer of cchTextMax bytes; returns the length copied.
inline constexpr UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
// wParam the row, lParam an LVITEMA: iSubItem the column, pszText the text.
inline constexpr UINT LVM_SETITEMTEXTA = LVM_FIRST + 46;

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers the list view class with the standard controls.
void addListViewClass(ClassRegistry& registry);

} // namespace win::detail
