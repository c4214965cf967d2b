// The list view: columns that come and go in the middle carry their texts
// and widths along, rows hold one text a column, and string widths are
// those of the control's own font.
#include "controls_test_support.h"
#include "win/controls/list_view.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <string>

namespace {

using namespace controlstest;

class ListView : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        view = control(WC_LISTVIEWA, "", LVS_REPORT | WS_BORDER, {10, 10, 300, 200}, 5);
        ASSERT_NE(view, nullptr);
    }

    LRESULT addColumn(int at, const char* caption, int width)
    {
        LVCOLUMNA column;
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(caption);
        column.cx = width;
        return SendMessageA(
            view, LVM_INSERTCOLUMNA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&column));
    }

    void addRow(std::initializer_list<const char*> texts)
    {
        LVITEMA item;
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = const_cast<char*>(*texts.begin());
        const auto row
            = static_cast<WPARAM>(SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        int column = 0;
        for (const char* text : texts) {
            item.iSubItem = column++;
            item.pszText = const_cast<char*>(text);
            SendMessageA(view, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        }
    }

    std::string text(int row, int column, int buffer = 64) const
    {
        std::string out(static_cast<std::size_t>(buffer), '#');
        LVITEMA item;
        item.iSubItem = column;
        item.pszText = out.data();
        item.cchTextMax = buffer;
        out.resize(static_cast<std::size_t>(
            SendMessageA(view, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))));
        return out;
    }

    int width(int column) const
    {
        return static_cast<int>(SendMessageA(view, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    }

    QTreeWidget& widget() const { return *qobject_cast<QTreeWidget*>(widgetOf(view)); }

    HWND view = nullptr;
};

TEST_F(ListView, ColumnsInsertedAndDeletedInTheMiddleCarryTheirTextsAndWidths)
{
    EXPECT_EQ(addColumn(0, "Name", 80), 0);
    EXPECT_EQ(addColumn(9, "City", 60), 1) << "past the end goes to the end";
    addRow({"Ada", "London"});
    addRow({"Carl", "Bonn"});
    EXPECT_EQ(addColumn(1, "Age", 30), 1);

    EXPECT_EQ(widget().headerItem()->text(0), "Name");
    EXPECT_EQ(widget().headerItem()->text(1), "Age");
    EXPECT_EQ(widget().headerItem()->text(2), "City");
    EXPECT_EQ((std::vector<int>{width(0), width(1), width(2)}), (std::vector<int>{80, 30, 60}));
    EXPECT_EQ(text(1, 0), "Carl");
    EXPECT_EQ(text(1, 1), "");
    EXPECT_EQ(text(1, 2), "Bonn");

    EXPECT_EQ(SendMessageA(view, LVM_DELETECOLUMN, 0, 0), TRUE);
    EXPECT_EQ(SendMessageA(view, LVM_DELETECOLUMN, 2, 0), FALSE);
    EXPECT_EQ(widget().headerItem()->text(0), "Age");
    EXPECT_EQ((std::vector<int>{width(0), width(1)}), (std::vector<int>{30, 60}));
    EXPECT_EQ(text(0, 1), "London");
}

TEST_F(ListView, ColumnWidthsAndRowsAnswerOnlyForWhatIsThere)
{
    addColumn(0, "Name", 80);
    EXPECT_EQ(SendMessageA(view, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(123, 0)), TRUE);
    EXPECT_EQ(width(0), 123);
    EXPECT_EQ(SendMessageA(view, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(50, 0)), FALSE);
    EXPECT_EQ(width(1), 0);
    EXPECT_FALSE(widget().header()->stretchLastSection()) << "the program's width holds";

    addRow({"Ünïcode name"});
    addRow({"second"});
    EXPECT_EQ(text(0, 0), "Ünïcode name");
    EXPECT_EQ(text(0, 0, 4), "Ün") << "cut to the buffer (3 bytes and the zero), never past it";
    EXPECT_EQ(text(5, 0), "");
    EXPECT_EQ(SendMessageA(view, LVM_DELETEITEM, 0, 0), TRUE);
    EXPECT_EQ(SendMessageA(view, LVM_DELETEITEM, 3, 0), FALSE);
    EXPECT_EQ(text(0, 0), "second");
    SendMessageA(view, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0), 0);
}

// The width of a text in a font, measured on a DC of our own.
int extentIn(HFONT font, const char* text)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    SelectObject(hdc, font);
    SIZE size;
    GetTextExtentPoint32A(hdc, text, static_cast<int>(std::strlen(text)), &size);
    DeleteDC(hdc);
    return size.cx;
}

TEST_F(ListView, StringWidthsFollowTheControlsFont)
{
    const char* sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    const auto measured = [&] {
        return static_cast<int>(SendMessageA(view, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(sample)));
    };
    const auto gui = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(measured(), extentIn(gui, sample));
    EXPECT_GT(measured(), 0);

    LOGFONTA large;
    large.lfHeight = -24;
    std::strcpy(large.lfFaceName, "Arial");
    const HFONT font = CreateFontIndirectA(&large);
    SendMessageA(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(measured(), extentIn(font, sample));
    EXPECT_GT(measured(), extentIn(gui, sample) * 3 / 2);
    EXPECT_EQ(widget().font().pixelSize(), 24);
    EXPECT_EQ(SendMessageA(view, LVM_GETSTRINGWIDTHA, 0, 0), 0);

    SendMessageA(view, WM_SETFONT, 0, FALSE);
    DeleteObject(font);
}

} // namespace
