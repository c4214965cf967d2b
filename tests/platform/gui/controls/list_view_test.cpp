// The library's list views: the columns a data list view lays out for its
// server, the widths DATALISTVIEW2 gives them (checked against text widths
// that fontTools reads from the Liberation face that stands in for Arial),
// and what a new font does.
#include "gui/controls/data_list_view2.h"
#include "gui/controls/list_view.h"
#include "gui/drawing/font.h"
#include "gui/windows/app_window.h"
#include "win/controls/list_view.h"
#include "win/gdi.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QTreeWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

gui::DATAFIELD field(const std::string& name, const std::string& caption, const std::string& type, int length)
{
    // The hyperlabel and the field spec carry the same name and caption.
    gui::FIELDSPEC spec{{name, caption, {}, {}}, type, length};
    return {{name, caption, {}, {}}, spec};
}

int columnWidth(const gui::LISTVIEW& view, int position)
{
    // Column positions are 1-based in this code, while the message takes a 0-based index.
    return static_cast<int>(
        win::SendMessageA(view.HANDLE(), win::LVM_GETCOLUMNWIDTH, static_cast<win::WPARAM>(position - 1), 0));
}

std::string headerText(const gui::LISTVIEW& view, int position)
{
    const auto* tree = qobject_cast<QTreeWidget*>(win::widgetOf(view.HANDLE()));
    // The header text is read from the Qt tree widget behind the handle.
    return tree->headerItem()->text(position - 1).toStdString();
}

std::string itemText(const gui::LISTVIEW& view, int row, int column)
{
    char buffer[64];
    win::LVITEMA item;
    // Row and column are 1-based here and passed 0-based. The 64-byte buffer is enough for the
    // short test texts.
    item.iSubItem = column - 1;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    win::SendMessageA(view.HANDLE(), win::LVM_GETITEMTEXTA, static_cast<win::WPARAM>(row - 1),
        reinterpret_cast<win::LPARAM>(&item));
    return buffer;
}

// The widths of the texts in pixels at the pixel size, as fontTools reads
// them from the font file that fontconfig picks for the family.
struct Oracle {
    std::string fontFile;
    std::vector<double> widths;
};

Oracle measureWithFontTools(const std::string& family, int pixels, const std::vector<std::string>& texts)
{
    // The family and each text are passed in single quotes, which is fine for these texts, as none
    // contains a quote.
    std::string command = std::string(TSQ_DEBIAN_PYTHON) + " " + TSQ_TEXT_WIDTHS_SCRIPT + " '" + family + "' "
        + std::to_string(pixels);
    for (const std::string& text : texts)
        command += " '" + text + "'";
    Oracle oracle;
    FILE* pipe = ::popen(command.c_str(), "r");
    // If the pipe cannot be opened, an empty result comes back, which fails the size check of the
    // caller.
    if (!pipe)
        return oracle;
    std::string output;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe))
        output += chunk;
    ::pclose(pipe);
    std::istringstream lines(output);
    // The first output line names the font file; each later line is a width given as a fraction
    // a/b.
    std::getline(lines, oracle.fontFile);
    for (std::string line; std::getline(lines, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos)
            oracle.widths.push_back(std::stod(line.substr(0, slash)) / std::stod(line.substr(slash + 1)));
    }
    return oracle;
}

class ListViewLayout : public ::testing::Test {
protected:
    ListViewLayout() { owner.setSize({640, 400}); }

    gui::TOPAPPWINDOW owner;
};

// At a size of one pixel per font unit the face's advance widths are whole
// pixels, which hinting leaves as they are; at the small sizes of a dialog
// hinting moves single glyphs by a pixel or two, as GDI's does.
constexpr int kUnitPixels = 2048;

TEST_F(ListViewLayout, ColumnWidthsComeFromTheFieldsAndCaptionsInTheViewsFont)
{
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    const std::string lower = "abcdefghijklmnopqrstuvwxyz ";
    const std::string digits = "1234567890";
    const Oracle oracle = measureWithFontTools(
        "Liberation Sans", kUnitPixels, {upper, lower, digits, "Id", "Customer Name", "No"});
    ASSERT_EQ(oracle.widths.size(), 6u) << "fontTools and fc-match are needed";
    EXPECT_NE(oracle.fontFile.find("LiberationSans-Regular"), std::string::npos) << oracle.fontFile;
    // The mix counts 27 capitals, five times 27 lowercase and 10 digits, 172 characters in all, so
    // letter / 172 is the mean width of one letter.
    const double letter = oracle.widths[0] + 5 * oracle.widths[1] + oracle.widths[2];
    const double digit = oracle.widths[2];

    struct Case {
        gui::DATAFIELD field;
        std::string caption; // shown
        int characters;
        double pixels;
    };
    const std::vector<Case> cases = {
        {field("ID", "ID", "C", 2), "Id", 4, letter * 4 / 172 + 20},
        {field("CUSTNAME", "CUSTOMER NAME", "C", 3), "Customer Name", 4, oracle.widths[4] + 15},
        {field("NUMBER", "NO", "N", 10), "No", 10, digit * 10 / 10 + 20},
        {field("MEMO", "ID", "M", 1), "Id", 4, letter * 4 / 172 + 20},
        {field("DAY", "ID", "D", 1), "Id", 4, digit * 4 / 10 + 20},
    };
    std::vector<std::optional<gui::DATAFIELD>> fields;
    for (const Case& each : cases)
        fields.emplace_back(each.field);

    gui::DATALISTVIEW2 view(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{600, 300});
    auto font = std::make_shared<gui::FONT>(gui::FONTANY, 0, "Arial");
    // A negative height asks for a character height of 2048 pixels, matching kUnitPixels.
    font->setHeight(-kUnitPixels);
    view.setFont(font);
    view.USE(std::make_shared<gui::DATASERVER>(fields));

    ASSERT_EQ(view.COLUMNCOUNT(), static_cast<int>(cases.size()));
    for (int position = 1; position <= view.COLUMNCOUNT(); ++position) {
        const Case& each = cases[static_cast<std::size_t>(position - 1)];
        const gui::LISTVIEWCOLUMN& column = *view.GETCOLUMN(position);
        EXPECT_EQ(column.CAPTION(), each.caption);
        EXPECT_EQ(headerText(view, position), each.caption);
        EXPECT_EQ(column.WIDTH(), each.characters) << each.caption;
        // A pixel of rounding either way is allowed.
        EXPECT_NEAR(columnWidth(view, position), each.pixels, 1.0) << each.field.HYPERLABEL.NAMESYM;
    }
}

TEST_F(ListViewLayout, WidthsInCharactersAreHeldBetween4And50)
{
    gui::DATALISTVIEW2 view(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{600, 300});
    view.USE(std::make_shared<gui::DATASERVER>(std::vector<std::optional<gui::DATAFIELD>>{
        field("SHORT", "S", "C", 2), field("LONG", "L", "C", 80), field("AMOUNT", "A", "N", 10)}));
    // Length 2 is raised to 4 and 80 is cut to 50, while 10 stays 10.
    EXPECT_EQ(view.GETCOLUMN(1)->WIDTH(), 4);
    EXPECT_EQ(view.GETCOLUMN(2)->WIDTH(), 50);
    EXPECT_EQ(view.GETCOLUMN(3)->WIDTH(), 10);
    // Both are text columns with narrow captions: 20 pixels beside their
    // characters' width.
    const double perCharacter = (columnWidth(view, 1) - 20) / 4.0;
    // The allowance is a quarter pixel per character over 50 characters.
    EXPECT_NEAR(columnWidth(view, 2) - 20, perCharacter * 50, 50 / 4.0) << "50 characters, not 80";

    gui::LISTVIEWCOLUMN alone(12, {"ALONE", "Alone", {}, {}});
    // Without a list view there is no font to measure in, so the width stays 0.
    EXPECT_EQ(alone.CALCULATENEWWIDTH(1, nullptr), 0) << "without a list view nothing is measured";
    EXPECT_EQ(alone.WIDTH(), 0);
}

TEST_F(ListViewLayout, EachColumnIsSizedAtItsOwnPositionWhenTheServerSkipsAField)
{
    const std::vector<std::optional<gui::DATAFIELD>> fields{field("CODE", "CODE", "N", 4), std::nullopt,
        field("DESCRIPTION", "DESCRIPTION", "C", 40), field("PRICE", "PRICE", "N", 12)};
    gui::DATALISTVIEW2 skipping(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{600, 150});
    skipping.USE(std::make_shared<gui::DATASERVER>(fields));
    gui::DATALISTVIEW2 whole(owner, 11, gui::POINT{4, 200}, gui::DIMENSION{600, 150});
    whole.USE(std::make_shared<gui::DATASERVER>(
        std::vector<std::optional<gui::DATAFIELD>>{fields[0], fields[2], fields[3]}));

    ASSERT_EQ(skipping.COLUMNCOUNT(), 3);
    // The missing field takes no column, so the count is 3, not 4.
    EXPECT_EQ(skipping.keptColumnCount(), 3) << "the columns there are, not the fields";
    for (int position = 1; position <= 3; ++position) {
        EXPECT_EQ(headerText(skipping, position), headerText(whole, position));
        // Each column must match the column at the same position of a view built without the gap.
        EXPECT_EQ(columnWidth(skipping, position), columnWidth(whole, position)) << "column " << position;
    }
    EXPECT_GT(columnWidth(skipping, 2), columnWidth(skipping, 3)) << "the description's width stays its own";
}

TEST_F(ListViewLayout, RowsShowTheFieldsTheirColumnsName)
{
    gui::DATALISTVIEW2 view(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{600, 300});
    view.USE(std::make_shared<gui::DATASERVER>(
        std::vector<std::optional<gui::DATAFIELD>>{
            field("NAME", "NAME", "C", 10), std::nullopt, field("CITY", "CITY", "C", 10)},
        std::vector<std::vector<std::string>>{{"Ada", "?", "London"}, {"Carl", "?", "Bonn"}}));
    // The "?" cells belong to the field without a column and are not shown; column 2 holds the
    // city.
    ASSERT_EQ(view.ITEMCOUNT(), 2);
    EXPECT_EQ(itemText(view, 2, 1), "Carl");
    EXPECT_EQ(itemText(view, 2, 2), "Bonn");
}

// Counts its layouts.
class CountingView : public gui::DATALISTVIEW2 {
public:
    using DATALISTVIEW2::DATALISTVIEW2;
    void __AUTOLAYOUT() override
    {
        ++layouts;
        // Counts first, so the layout itself is unchanged.
        DATALISTVIEW2::__AUTOLAYOUT();
    }
    int layouts = 0;
};

win::HFONT fontOf(const gui::LISTVIEW& view)
{
    // WM_GETFONT returns the font the control is using at the moment.
    return reinterpret_cast<win::HFONT>(win::SendMessageA(view.HANDLE(), win::WM_GETFONT, 0, 0));
}

TEST_F(ListViewLayout, ANewFontLaysTheColumnsOutAgainAndTheSameFontChangesNothing)
{
    CountingView view(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{300, 200});
    view.USE(std::make_shared<gui::DATASERVER>(
        std::vector<std::optional<gui::DATAFIELD>>{field("NAME", "NAME", "C", 10)},
        std::vector<std::vector<std::string>>{{"Ada"}}));
    const int defaultWidth = columnWidth(view, 1);
    const auto defaultFont = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    // The extra row serves as a marker: a refresh from the server removes it, so the item count
    // shows whether one happened.
    view.ADDITEM({"not from the server"}); // a refresh takes it away
    const int layouts = view.layouts;

    // Passing null when no font was ever set returns null and changes nothing.
    EXPECT_EQ(view.FONT(nullptr), nullptr);
    EXPECT_EQ(view.layouts, layouts) << "no font was ever set: nothing happens";
    EXPECT_EQ(view.ITEMCOUNT(), 2);

    auto large = std::make_shared<gui::FONT>(gui::FONTANY, 0, "Arial");
    large->setHeight(-22);
    // A new font is returned, laid out once, applied to the control and refreshed from the server.
    EXPECT_EQ(view.FONT(large), large);
    EXPECT_EQ(view.layouts, layouts + 1);
    EXPECT_EQ(fontOf(view), large->HANDLE());
    EXPECT_GT(columnWidth(view, 1), defaultWidth * 3 / 2) << "measured again in the new font";
    EXPECT_EQ(view.ITEMCOUNT(), 1) << "refreshed from the server";

    view.ADDITEM({"not from the server"});
    // The same font object again: no layout and no refresh, so the marker row stays.
    EXPECT_EQ(view.FONT(large), large);
    EXPECT_EQ(view.layouts, layouts + 1) << "the same font: no layout";
    EXPECT_EQ(view.ITEMCOUNT(), 2) << "the same font: no refresh";

    // Clearing a font that was set lays the columns out again in the stock GUI font, back to their
    // first widths.
    view.setFont(nullptr);
    EXPECT_EQ(view.layouts, layouts + 2);
    EXPECT_EQ(fontOf(view), defaultFont);
    EXPECT_EQ(columnWidth(view, 1), defaultWidth);
    EXPECT_EQ(view.FONT(), nullptr);
}

TEST_F(ListViewLayout, RescalingGrowsTheControlWithItsFont)
{
    gui::DATALISTVIEW2 view(owner, 10, gui::POINT{4, 4}, gui::DIMENSION{200, 100});
    auto large = std::make_shared<gui::FONT>(gui::FONTANY, 0, "Arial");
    large->setHeight(-22);
    // With rescaling, the control grows in proportion to the font's character size: 200 x 100
    // becomes about 400 x 200.
    view.FONT(large, true);
    const gui::DIMENSION size = view.SIZE();
    EXPECT_NEAR(size.width, 400, 60) << "twice the characters' width";
    EXPECT_NEAR(size.height, 200, 30) << "twice the characters' height";

    auto same = std::make_shared<gui::FONT>(gui::FONTANY, 0, "Arial");
    same->setHeight(-22);
    // A different font object of the same height, without rescaling, leaves the size as it was.
    view.FONT(same, false);
    EXPECT_EQ(view.SIZE(), size) << "without rescaling the size stays";
}

} // namespace
