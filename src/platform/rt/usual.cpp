#include "rt/usual.h"

namespace rt {

const std::string& Usual::text() const
{
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&m_value);
    return value ? *value : empty;
}

} // namespace rt
