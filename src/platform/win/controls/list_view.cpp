// The "SysListView32" class: a QTreeWidget without a tree (no root
// decoration), one QTreeWidgetItem a row, its header the columns.
#include "win/controls/list_view.h"

#include "win/controls/control_support.h"
#include "win/controls/qt_control_colors.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/fonts.h"
#include "win/window/class_registry.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_styles.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font.
constexpr int kListViewFontOffset = 0;

QTreeWidget* viewOf(HWND hwnd)
{
    return qobject_cast<QTreeWidget*>(widgetOf(hwnd));
}

QString qTextOf(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

Qt::Alignment alignmentOf(int format)
{
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Every row and the header, whose texts move when a column comes or goes.
template<typename Each> void forEachLine(QTreeWidget& view, Each each)
{
    each(*view.headerItem());
    for (int row = 0; row < view.topLevelItemCount(); ++row)
        each(*view.topLevelItem(row));
}

// Qt's tree has no columns of its own to insert: the texts and widths to the
// right of the new column move one place on.
LRESULT insertColumn(QTreeWidget& view, WPARAM where, const LVCOLUMNA* column)
{
    if (!column)
        return -1;
    const int count = view.columnCount();
    const int at = static_cast<int>(std::min<WPARAM>(where, static_cast<WPARAM>(count)));
    QHeaderView& header = *view.header();
    std::vector<int> widths;
    for (int each = 0; each < count; ++each)
        widths.push_back(header.sectionSize(each));
    view.setColumnCount(count + 1);
    forEachLine(view, [count, at](QTreeWidgetItem& line) {
        for (int each = count; each > at; --each) {
            line.setText(each, line.text(each - 1));
            line.setTextAlignment(each, Qt::Alignment(line.textAlignment(each - 1)));
        }
        line.setText(at, {});
    });
    const Qt::Alignment alignment = alignmentOf(column->mask & LVCF_FMT ? column->fmt : LVCFMT_LEFT);
    forEachLine(view, [at, alignment](QTreeWidgetItem& line) { line.setTextAlignment(at, alignment); });
    if (column->mask & LVCF_TEXT)
        view.headerItem()->setText(at, qTextOf(column->pszText));
    widths.insert(widths.begin() + at, column->mask & LVCF_WIDTH ? std::max(column->cx, 0) : 0);
    for (int each = 0; each <= count; ++each)
        header.resizeSection(each, widths[static_cast<std::size_t>(each)]);
    return at;
}

LRESULT deleteColumn(QTreeWidget& view, WPARAM which)
{
    const int count = view.columnCount();
    if (which >= static_cast<WPARAM>(count))
        return FALSE;
    const int at = static_cast<int>(which);
    QHeaderView& header = *view.header();
    std::vector<int> widths;
    for (int each = 0; each < count; ++each)
        widths.push_back(header.sectionSize(each));
    forEachLine(view, [count, at](QTreeWidgetItem& line) {
        for (int each = at; each + 1 < count; ++each) {
            line.setText(each, line.text(each + 1));
            line.setTextAlignment(each, Qt::Alignment(line.textAlignment(each + 1)));
        }
    });
    widths.erase(widths.begin() + at);
    view.setColumnCount(count - 1);
    for (int each = 0; each + 1 < count; ++each)
        header.resizeSection(each, widths[static_cast<std::size_t>(each)]);
    return TRUE;
}

LRESULT insertItem(QTreeWidget& view, const LVITEMA* item)
{
    if (!item || item->iItem < 0)
        return -1;
    const int at = std::min(item->iItem, view.topLevelItemCount());
    auto* row = new QTreeWidgetItem(); // owned by the view from here
    for (int column = 0; column < view.columnCount(); ++column)
        row->setTextAlignment(column, Qt::Alignment(view.headerItem()->textAlignment(column)));
    if (item->mask & LVIF_TEXT)
        row->setText(0, qTextOf(item->pszText));
    if (item->mask & LVIF_PARAM)
        row->setData(0, Qt::UserRole, qlonglong{item->lParam});
    view.insertTopLevelItem(at, row);
    return at;
}

QTreeWidgetItem* rowOf(QTreeWidget& view, WPARAM row)
{
    return row < static_cast<WPARAM>(view.topLevelItemCount()) ? view.topLevelItem(static_cast<int>(row))
                                                               : nullptr;
}

LRESULT setItemText(QTreeWidget& view, WPARAM which, const LVITEMA* item)
{
    QTreeWidgetItem* row = rowOf(view, which);
    if (!row || !item || item->iSubItem < 0 || item->iSubItem >= view.columnCount())
        return FALSE;
    row->setText(item->iSubItem, qTextOf(item->pszText));
    return TRUE;
}

LRESULT copyItemText(QTreeWidget& view, WPARAM which, LVITEMA* item)
{
    if (!item || !item->pszText || item->cchTextMax <= 0)
        return 0;
    QTreeWidgetItem* row = rowOf(view, which);
    const bool inside = row && item->iSubItem >= 0 && item->iSubItem < view.columnCount();
    const std::string text = inside ? row->text(item->iSubItem).toStdString() : std::string();
    // Cut to the buffer, which always ends in a zero.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
    std::memcpy(item->pszText, text.data(), length);
    item->pszText[length] = '\0';
    return static_cast<LRESULT>(length);
}

// The text's width in the control's font, as GetTextExtentPoint32A measures it.
LRESULT stringWidth(HWND hwnd, const char* text)
{
    if (!text)
        return 0;
    const HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc)
        return 0;
    const HGDIOBJ before = SelectObject(hdc, controlFont(hwnd, kListViewFontOffset));
    SIZE size;
    const BOOL measured = GetTextExtentPoint32A(hdc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(hdc, before);
    DeleteDC(hdc);
    return measured ? size.cx : 0;
}

std::optional<LRESULT> viewMessage(HWND hwnd, QTreeWidget& view, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_GETITEMCOUNT:
        return view.topLevelItemCount();
    case LVM_INSERTITEMA:
        return insertItem(view, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_DELETEITEM:
        if (QTreeWidgetItem* row = rowOf(view, wParam)) {
            delete row;
            return TRUE;
        }
        return FALSE;
    case LVM_DELETEALLITEMS:
        view.clear();
        return TRUE;
    case LVM_GETSTRINGWIDTHA:
        return stringWidth(hwnd, reinterpret_cast<const char*>(lParam));
    case LVM_GETCOLUMNWIDTH:
        return wParam < static_cast<WPARAM>(view.columnCount())
            ? view.header()->sectionSize(static_cast<int>(wParam))
            : 0;
    case LVM_SETCOLUMNWIDTH:
        if (wParam >= static_cast<WPARAM>(view.columnCount()))
            return FALSE;
        view.header()->resizeSection(static_cast<int>(wParam), std::max(GET_X_LPARAM(lParam), 0));
        return TRUE;
    case LVM_INSERTCOLUMNA:
        return insertColumn(view, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_DELETECOLUMN:
        return deleteColumn(view, wParam);
    case LVM_GETITEMTEXTA:
        return copyItemText(view, wParam, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMTEXTA:
        return setItemText(view, wParam, reinterpret_cast<const LVITEMA*>(lParam));
    default:
        return std::nullopt;
    }
}

LRESULT listViewProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QTreeWidget* view = viewOf(hwnd);
    if (view) {
        if (const std::optional<LRESULT> answer = viewMessage(hwnd, *view, message, wParam, lParam))
            return *answer;
    }
    switch (message) {
    case WM_SETFONT:
        keepFont(hwnd, kListViewFontOffset, reinterpret_cast<HFONT>(wParam));
        if (view) {
            view->setFont(qFontOf(controlFont(hwnd, kListViewFontOffset)));
            if (lParam)
                view->viewport()->update();
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(controlFont(hwnd, kListViewFontOffset));
    case WM_SETREDRAW:
        if (view)
            view->setUpdatesEnabled(wParam != FALSE);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

std::unique_ptr<QWidget> makeListView(const CREATESTRUCTA& create)
{
    const auto style = static_cast<DWORD>(create.style);
    auto view = std::make_unique<QTreeWidget>();
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setColumnCount(0);
    view->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    // The program's widths hold; the last column does not fill the rest.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::Interactive);
    view->header()->setMinimumSectionSize(0);
    view->setSelectionMode(
        style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (!(style & WS_BORDER) && !(create.dwExStyle & WS_EX_CLIENTEDGE))
        view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    view->setFont(qFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    return view;
}

} // namespace

void addListViewClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    wndClass.style = CS_DBLCLKS;
    wndClass.lpfnWndProc = &listViewProcedure;
    wndClass.cbWndExtra = sizeof(LONG_PTR);
    wndClass.lpszClassName = WC_LISTVIEWA;
    if (const auto made = registry.add(wndClass, &makeListView))
        made->system = true;
}

} // namespace win::detail
