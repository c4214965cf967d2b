// The library's list view over the window layer's (win/controls/list_view.h),
// in the report view: columns it owns, in order, and rows of texts. The
// data list view fills itself from a data server: one column a field, one
// row a record.
#pragma once

#include "gui/controls/data_server.h"
#include "gui/controls/list_view_column.h"
#include "gui/windows/control.h"

#include <memory>
#include <string>
#include <vector>

namespace gui {

class LISTVIEW : public TEXTCONTROL {
public:
    // Made in code it shows the report view with a border and a tab stop.
    LISTVIEW(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);

    // Adds the column at the end with its caption, as wide as its width in
    // characters of the digit "0"; false when the control refuses it.
    bool ADDCOLUMN(std::unique_ptr<LISTVIEWCOLUMN> column);
    void DELETEALLCOLUMNS();
    int COLUMNCOUNT() const { return static_cast<int>(m_columns.size()); }
    // The column at the position, counted from 1; null outside.
    LISTVIEWCOLUMN* GETCOLUMN(int position) const;

    // Adds a row at the end, one text a column; returns its number from 1,
    // or 0 when the control refuses it.
    int ADDITEM(const std::vector<std::string>& texts);
    void DELETEALL();
    int ITEMCOUNT() const;

    // Stops the control from drawing until as many RESTOREUPDATE calls
    // follow; then it draws anew.
    void SUSPENDUPDATE();
    void RESTOREUPDATE();

private:
    std::vector<std::unique_ptr<LISTVIEWCOLUMN>> m_columns;
    int m_suspended = 0;
};

class DATALISTVIEW : public LISTVIEW {
public:
    using LISTVIEW::LISTVIEW;

    const std::shared_ptr<DATASERVER>& SERVER() const { return m_server; }
    // Shows the server: lays the columns out for it (__AUTOLAYOUT) and
    // fills the rows (REFRESH). Null leaves the view empty.
    void USE(std::shared_ptr<DATASERVER> server);
    // Fills the rows anew from the server's records: each column shows the
    // field its name names.
    void REFRESH();

    // Lays the columns out for the server: one column a field, as wide as
    // the field's length in characters, with the field's caption.
    virtual void __AUTOLAYOUT();

    // The column count kept for the server.
    int keptColumnCount() const { return m_columnCount; }

protected:
    void keepColumnCount(int count) { m_columnCount = count; }

private:
    std::shared_ptr<DATASERVER> m_server;
    int m_columnCount = 0;
};

} // namespace gui
