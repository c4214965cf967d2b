#include "win/gdi/state/gdi_call.h"

namespace win::detail {

void DcCall::record(const char* name, std::vector<long long> args, std::string_view text)
{
    m_record = m_observer->called(m_hdc, {name, std::move(args), std::string(text), {}});
}

void DcCall::deviceValues(std::vector<long long> values) const
{
    // The recorder may have gone meanwhile: only the one still attached hears.
    const DeviceContext* dc = m_gdi->dc(m_hdc);
    if (dc && dc->observer == m_observer)
        m_observer->deviceValues(m_record, std::move(values));
}

} // namespace win::detail
