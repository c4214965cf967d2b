// A deliberately small data server held in memory, enough to lay out and
// fill a data list view: numbered fields that describe themselves, and rows
// of texts. It reads nothing from files and writes nothing back.
#pragma once

#include "gui/windows/hyperlabel.h"

#include <optional>
#include <string>
#include <vector>

namespace gui {

// What a field holds: the value type's letter ("C" character, "M" memo,
// "N" numeric, "D" date, "L" logical), the length in characters and the
// label, whose caption is shown above the field's column.
struct FIELDSPEC {
    gui::HYPERLABEL HYPERLABEL;
    std::string VALTYPE = "C";
    int LENGTH = 0;
};

struct DATAFIELD {
    gui::HYPERLABEL HYPERLABEL; // its NAMESYM names the field
    gui::FIELDSPEC FIELDSPEC;
};

class DATASERVER {
public:
    // An empty field stands for one the server cannot describe; it still
    // counts in FCOUNT and keeps its number.
    explicit DATASERVER(
        std::vector<std::optional<gui::DATAFIELD>> fields, std::vector<std::vector<std::string>> rows = {});

    int FCOUNT() const { return static_cast<int>(m_fields.size()); }
    // The field with the number, counted from 1; null outside 1..FCOUNT and
    // for a field the server cannot describe.
    const gui::DATAFIELD* DATAFIELD(int number) const;
    // The number of the field with the name, 0 when there is none.
    int FIELDPOS(const std::string& name) const;

    int RECCOUNT() const { return static_cast<int>(m_rows.size()); }
    // The text of the field in the record, both counted from 1; empty for
    // what is not there.
    std::string FIELDGET(int record, int field) const;

private:
    std::vector<std::optional<gui::DATAFIELD>> m_fields;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace gui
