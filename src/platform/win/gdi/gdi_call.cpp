#include "win/gdi/gdi_call.h"

#include "win/core/last_error.h"

namespace win::detail {

DcCall::DcCall(HDC hdc, const char* name, std::vector<long long> args, std::string text)
    : m_gdi(&gdiState())
    , m_hdc(hdc)
    , m_dc(m_gdi->dc(hdc))
{
    if (!m_dc)
        SetLastError(ERROR_INVALID_HANDLE);
    if (m_dc && m_dc->observer) {
        m_observer = m_dc->observer;
        m_record = m_observer->called(hdc, {name, std::move(args), std::move(text), {}});
    }
}

void DcCall::device(std::vector<long long> values) const
{
    // The recorder may have gone meanwhile: only the one still attached hears.
    const DeviceContext* dc = m_gdi->dc(m_hdc);
    if (m_observer && dc && dc->observer == m_observer)
        m_observer->deviceValues(m_record, std::move(values));
}

void DcCall::deviceBox(const QRect& box) const
{
    device(std::vector<long long>{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
}

} // namespace win::detail
