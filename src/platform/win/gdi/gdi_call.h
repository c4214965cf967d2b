// One GDI call on a DC: finds the DC (ERROR_INVALID_HANDLE as the last error
// when there is none) and tells an attached recorder about the call, its
// arguments and, once known, its device values.
#pragma once

#include "win/gdi/gdi_state.h"

#include <QRect>
#include <initializer_list>
#include <string>
#include <vector>

namespace win::detail {

class DcCall {
public:
    DcCall(HDC hdc, const char* name, std::vector<long long> args, std::string text = {});
    DcCall(const DcCall&) = delete;
    DcCall& operator=(const DcCall&) = delete;

    explicit operator bool() const { return m_dc != nullptr; }
    GdiState& gdi() const { return *m_gdi; }
    DeviceContext& dc() const { return *m_dc; }
    DcState& state() const { return m_dc->state; }
    const Mapping& mapping() const { return m_dc->state.mapping; }

    void device(std::vector<long long> values) const;
    // left, top, right, bottom
    void deviceBox(const QRect& box) const;

private:
    GdiState* m_gdi;
    HDC m_hdc;
    DeviceContext* m_dc;
    GdiObserver* m_observer = nullptr;
    size_t m_record = 0;
};

inline long long argOf(const void* handle)
{
    return static_cast<long long>(reinterpret_cast<uintptr_t>(handle));
}

} // namespace win::detail
