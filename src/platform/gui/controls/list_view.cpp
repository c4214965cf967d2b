/*
 * Wraps the window layer's list view in report view. LISTVIEW keeps its own vector of owned
 * columns in step with the control's columns, and adds a row by inserting the first text as the
 * item and the rest as subitem texts. DATALISTVIEW binds a data server: USE first lays out one
 * column per field through __AUTOLAYOUT, then REFRESH reads every record into rows, finding each
 * column's field by the column's name. Positions handed out and taken are counted from 1, while
 * the control counts from 0. Redraw suspension is counted, so with nested
 * SUSPENDUPDATE/RESTOREUPDATE pairs only the outermost restore redraws.
 */
#include "gui/controls/list_view.h"

#include "win/controls/list_view.h"
#include "win/gdi.h"
#include "win/window.h"

namespace gui {

// The report, border and tab-stop styles are always added to the caller's style, so a view made
// here is a report view whatever style is passed.
LISTVIEW::LISTVIEW(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : TEXTCONTROL(owner, id, origin, size, win::WC_LISTVIEWA,
        style | win::LVS_REPORT | win::WS_BORDER | win::WS_TABSTOP, {})
{ }

bool LISTVIEW::ADDCOLUMN(std::unique_ptr<LISTVIEWCOLUMN> column)
{
    if (!column)
        return false;
    // The pixel width of one "0" in the control's font is the unit for column widths: a column of
    // WIDTH 10 with a digit 7 pixels wide gets 70 pixels.
    const auto digit = static_cast<int>(
        win::SendMessageA(HANDLE(), win::LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<win::LPARAM>("0")));
    win::LVCOLUMNA description;
    description.mask = win::LVCF_TEXT | win::LVCF_WIDTH | win::LVCF_SUBITEM;
    description.pszText = const_cast<char*>(column->CAPTION().c_str());
    // A negative width counts as 0, so cx never goes below zero.
    description.cx = std::max(column->WIDTH(), 0) * digit;
    // The new column goes after the last one, so its subitem index and its insert position both
    // equal the count before it is stored.
    description.iSubItem = COLUMNCOUNT();
    // The control answers -1 on failure. The column is then not kept, so m_columns stays in step
    // with the control's columns.
    if (win::SendMessageA(HANDLE(), win::LVM_INSERTCOLUMNA, static_cast<win::WPARAM>(COLUMNCOUNT()),
            reinterpret_cast<win::LPARAM>(&description))
        < 0)
        return false;
    m_columns.push_back(std::move(column));
    return true;
}

void LISTVIEW::DELETEALLCOLUMNS()
{
    while (!m_columns.empty()) {
        // Columns go from the last one, so each index sent still names an existing column. The
        // owned object is freed right after its control column.
        win::SendMessageA(HANDLE(), win::LVM_DELETECOLUMN, static_cast<win::WPARAM>(m_columns.size() - 1), 0);
        m_columns.pop_back();
    }
}

LISTVIEWCOLUMN* LISTVIEW::GETCOLUMN(int position) const
{
    // Position 1 maps to m_columns[0]. Position 0, negatives and positions past the count give
    // null.
    return position >= 1 && position <= COLUMNCOUNT()
        ? m_columns[static_cast<std::size_t>(position - 1)].get()
        : nullptr;
}

int LISTVIEW::ADDITEM(const std::vector<std::string>& texts)
{
    win::LVITEMA item;
    item.mask = win::LVIF_TEXT;
    // Inserting at the current count appends the row.
    item.iItem = ITEMCOUNT();
    // The first text is the item itself. With no texts the row gets an empty first cell.
    item.pszText = const_cast<char*>(texts.empty() ? "" : texts.front().c_str());
    const win::LRESULT row
        = win::SendMessageA(HANDLE(), win::LVM_INSERTITEMA, 0, reinterpret_cast<win::LPARAM>(&item));
    // A refused insert returns 0 and sets no subitems.
    if (row < 0)
        return 0;
    // The remaining texts fill subitems 1 onward of the row the control reported. Texts beyond the
    // column count are sent all the same.
    for (std::size_t column = 1; column < texts.size(); ++column) {
        item.iSubItem = static_cast<int>(column);
        item.pszText = const_cast<char*>(texts[column].c_str());
        win::SendMessageA(HANDLE(), win::LVM_SETITEMTEXTA, static_cast<win::WPARAM>(row),
            reinterpret_cast<win::LPARAM>(&item));
    }
    // The control's 0-based row becomes the 1-based number: row 0 returns 1.
    return static_cast<int>(row) + 1;
}

void LISTVIEW::DELETEALL()
{
    win::SendMessageA(HANDLE(), win::LVM_DELETEALLITEMS, 0, 0);
}

int LISTVIEW::ITEMCOUNT() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::LVM_GETITEMCOUNT, 0, 0));
}

void LISTVIEW::SUSPENDUPDATE()
{
    // Only the first of nested suspends turns redrawing off. The counter records how deep the
    // nesting is.
    if (m_suspended++ == 0)
        win::SendMessageA(HANDLE(), win::WM_SETREDRAW, win::FALSE, 0);
}

void LISTVIEW::RESTOREUPDATE()
{
    // An unmatched restore at 0 does nothing. Only the restore that brings the count back to 0
    // redraws.
    if (m_suspended == 0 || --m_suspended > 0)
        return;
    win::SendMessageA(HANDLE(), win::WM_SETREDRAW, win::TRUE, 0);
    // Invalidating with erase paints the changes made while redrawing was off.
    win::InvalidateRect(HANDLE(), nullptr, win::TRUE);
}

void DATALISTVIEW::USE(std::shared_ptr<DATASERVER> server)
{
    m_server = std::move(server);
    // A null server clears the rows, the columns and the kept count.
    if (!m_server) {
        DELETEALL();
        DELETEALLCOLUMNS();
        m_columnCount = 0;
        return;
    }
    // Layout must come before REFRESH, since REFRESH maps the columns to fields.
    __AUTOLAYOUT();
    REFRESH();
}

void DATALISTVIEW::REFRESH()
{
    DELETEALL();
    if (!m_server)
        return;
    std::vector<int> fields;
    // Field positions are looked up once per column, by the column's name, not once per record.
    for (int position = 1; position <= COLUMNCOUNT(); ++position)
        fields.push_back(m_server->FIELDPOS(GETCOLUMN(position)->NAMESYM()));
    // Records are counted from 1 to RECCOUNT. Each record's row holds one text per column, in
    // column order.
    for (int record = 1; record <= m_server->RECCOUNT(); ++record) {
        std::vector<std::string> texts;
        for (const int field : fields)
            texts.push_back(m_server->FIELDGET(record, field));
        ADDITEM(texts);
    }
}

void DATALISTVIEW::__AUTOLAYOUT()
{
    if (!m_server)
        return;
    // Redrawing is off while rows and columns are rebuilt, so the control paints once at the end.
    SUSPENDUPDATE();
    DELETEALL();
    DELETEALLCOLUMNS();
    for (int number = 1; number <= m_server->FCOUNT(); ++number) {
        const DATAFIELD* field = m_server->DATAFIELD(number);
        // A field number without a description gets no column, so the column count can be lower
        // than FCOUNT.
        if (!field)
            continue;
        // The width in characters is the field's length. The caption from the spec's hyperlabel
        // then replaces the label's caption.
        auto column = std::make_unique<LISTVIEWCOLUMN>(field->FIELDSPEC.LENGTH, field->HYPERLABEL);
        column->setFieldSpec(field->FIELDSPEC);
        column->setCaption(field->FIELDSPEC.HYPERLABEL.CAPTION);
        ADDCOLUMN(std::move(column));
    }
    RESTOREUPDATE();
    // The kept count is taken after the build, so it counts only the columns the control accepted.
    m_columnCount = COLUMNCOUNT();
}

} // namespace gui
