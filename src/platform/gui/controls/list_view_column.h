// A column of the library's list view: its caption, its width in
// characters, the field it shows and the field's description.
#pragma once

#include "gui/controls/data_server.h"
#include "gui/windows/hyperlabel.h"

#include <optional>
#include <string>

namespace gui {

class LISTVIEW;

// The texts whose widths give a column's average character width: letters
// count with lower case five times as often as upper case, digits alone
// for fields that are not text.
struct ColumnMeasureSet {
    static constexpr const char* upperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    static constexpr const char* lowerCase = "abcdefghijklmnopqrstuvwxyz ";
    static constexpr const char* digits = "1234567890";
    static constexpr int lowerCaseWeight = 5;
    static constexpr int letterDivisor = 27 + lowerCaseWeight * 27 + 10;
    static constexpr int digitDivisor = 10;
};
static_assert(ColumnMeasureSet::letterDivisor == 172);

class LISTVIEWCOLUMN {
public:
    // `width` in characters; the label names the column and gives its
    // first caption.
    LISTVIEWCOLUMN(int width, gui::HYPERLABEL label);

    const gui::HYPERLABEL& HYPERLABEL() const { return m_label; }
    std::string NAMESYM() const { return m_label.NAMESYM; }
    const std::string& CAPTION() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    // The width in characters, as last given or computed.
    int WIDTH() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    // The description of the field the column shows; none for a column of
    // plain texts, which is measured as text.
    const std::optional<gui::FIELDSPEC>& FIELDSPEC() const { return m_fieldSpec; }
    void setFieldSpec(std::optional<gui::FIELDSPEC> spec) { m_fieldSpec = std::move(spec); }

    // Sizes the column at `position` (counted from 1) of the list view to
    // its content type and caption in the list view's font: the width in
    // characters is held between 4 and 50, text fields ("C", "M") take the
    // average letter width and other fields the digit width, and a caption
    // wider than that gets 15 pixels more, the content 20. Returns the width
    // in characters, which the column keeps. Without a list view nothing is
    // measured, the width becomes 0 and 0 is returned.
    int CALCULATENEWWIDTH(int position, const LISTVIEW* listView);

private:
    gui::HYPERLABEL m_label;
    std::string m_caption;
    int m_width = 0;
    std::optional<gui::FIELDSPEC> m_fieldSpec;
};

} // namespace gui
