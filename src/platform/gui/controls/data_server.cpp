#include "gui/controls/data_server.h"

namespace gui {

DATASERVER::DATASERVER(
    std::vector<std::optional<gui::DATAFIELD>> fields, std::vector<std::vector<std::string>> rows)
    : m_fields(std::move(fields))
    , m_rows(std::move(rows))
{ }

const gui::DATAFIELD* DATASERVER::DATAFIELD(int number) const
{
    if (number < 1 || number > FCOUNT())
        return nullptr;
    const auto& field = m_fields[static_cast<std::size_t>(number - 1)];
    return field ? &*field : nullptr;
}

int DATASERVER::FIELDPOS(const std::string& name) const
{
    for (int number = 1; number <= FCOUNT(); ++number) {
        if (const gui::DATAFIELD* field = DATAFIELD(number); field && field->HYPERLABEL.NAMESYM == name)
            return number;
    }
    return 0;
}

std::string DATASERVER::FIELDGET(int record, int field) const
{
    if (record < 1 || record > RECCOUNT() || field < 1)
        return {};
    const auto& row = m_rows[static_cast<std::size_t>(record - 1)];
    return static_cast<std::size_t>(field) <= row.size() ? row[static_cast<std::size_t>(field - 1)]
                                                         : std::string();
}

} // namespace gui
