// A test's record of the GDI calls on DCs: every call with its arguments as
// given and, for calls with coordinates, what they came to in device pixels.
// "Rectangle(10,9,31,20)" is the call as text; on a y-up DC 100 pixels high
// its device values read "Rectangle[10,79,31,90]". A text call shows its
// text last: "TextOutA(5,8,2,"Hi")".
#pragma once

#include "win/gdi/state/gdi_observer.h"

#include <string>
#include <string_view>
#include <vector>

namespace win::test {

struct GdiCallRecord {
    HDC hdc = nullptr;
    std::string name;
    std::vector<long long> args;
    std::string textArg; // the text of a text call
    std::vector<long long> device;

    std::string text() const;
    std::string deviceText() const;
};

class GdiRecorder : private detail::GdiObserver {
public:
    GdiRecorder() = default;
    explicit GdiRecorder(HDC hdc) { attach(hdc); }
    // Stops listening to every DC still attached.
    ~GdiRecorder() override;
    GdiRecorder(const GdiRecorder&) = delete;
    GdiRecorder& operator=(const GdiRecorder&) = delete;

    // A DC hears one recorder at a time: the last one attached. False for a
    // stale DC.
    bool attach(HDC hdc);
    void detach(HDC hdc);

    const std::vector<GdiCallRecord>& calls() const { return m_calls; }
    std::vector<GdiCallRecord> calls(std::string_view name) const;
    // The calls as text, in order; only those named when names are given.
    std::vector<std::string> texts(const std::vector<std::string>& names = {}) const;
    void clear() { m_calls.clear(); }

private:
    size_t called(HDC hdc, detail::GdiCall call) override;
    void deviceValues(size_t call, std::vector<long long> values) override;

    std::vector<HDC> m_attached;
    std::vector<GdiCallRecord> m_calls;
};

} // namespace win::test
