// One GDI call on a DC: finds the DC (ERROR_INVALID_HANDLE as the last error
// when there is none) and tells an attached recorder about the call, its
// arguments and, once known, its device values.
//
// Arguments and device values come as a braced list or as a function that
// makes them; either becomes a vector only when a recorder listens, so that
// a call nobody records allocates nothing here. A braced list is laid out on
// the stack for every call; a function that captures by value costs nothing
// until it runs, which suits the calls that draw many times over.
#pragma once

#include "win/core/last_error.h"
#include "win/gdi/state/gdi_state.h"

#include <QRect>
#include <concepts>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace win::detail {

class DcCall {
public:
    DcCall(HDC hdc, const char* name, std::initializer_list<long long> args, std::string_view text = {})
        : DcCall(hdc)
    {
        if (m_observer)
            record(name, std::vector<long long>(args), text);
    }
    // For argument lists whose length depends on the call (point lists), and
    // for the calls drawn many times over.
    template<typename MakeArgs>
    requires std::invocable<const MakeArgs&> DcCall(
        HDC hdc, const char* name, const MakeArgs& makeArgs, std::string_view text = {})
        : DcCall(hdc)
    {
        if (m_observer)
            record(name, makeArgs(), text);
    }
    DcCall(const DcCall&) = delete;
    DcCall& operator=(const DcCall&) = delete;

    explicit operator bool() const { return m_dc != nullptr; }
    GdiState& gdi() const { return *m_gdi; }
    DeviceContext& dc() const { return *m_dc; }
    DcState& state() const { return m_dc->state; }
    const Mapping& mapping() const { return m_dc->state.mapping; }

    void device(std::initializer_list<long long> values) const
    {
        if (m_observer)
            deviceValues(std::vector<long long>(values));
    }
    template<typename MakeValues>
    requires std::invocable<const MakeValues&>
    void device(const MakeValues& makeValues) const
    {
        if (m_observer)
            deviceValues(makeValues());
    }
    // left, top, right, bottom
    void deviceBox(const QRect& box) const
    {
        device({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
    }

private:
    explicit DcCall(HDC hdc)
        : m_gdi(&gdiState())
        , m_hdc(hdc)
        , m_dc(m_gdi->dc(hdc))
        , m_observer(m_dc ? m_dc->observer : nullptr)
    {
        if (!m_dc)
            SetLastError(ERROR_INVALID_HANDLE);
    }
    void record(const char* name, std::vector<long long> args, std::string_view text);
    void deviceValues(std::vector<long long> values) const;

    GdiState* m_gdi;
    HDC m_hdc;
    DeviceContext* m_dc;
    GdiObserver* m_observer;
    size_t m_record = 0;
};

inline long long argOf(const void* handle)
{
    return static_cast<long long>(reinterpret_cast<uintptr_t>(handle));
}

} // namespace win::detail
