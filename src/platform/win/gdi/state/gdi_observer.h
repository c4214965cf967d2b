// The hook through which a test's recorder (test/gdi_recorder.h) hears every
// GDI call on a DC.
#pragma once

#include "win/core/gdi_handles.h"

#include <cstddef>
#include <string>
#include <vector>

namespace win::detail {

struct GdiCall {
    std::string name;
    // The arguments as the caller gave them (handles and colours as numbers).
    std::vector<long long> args;
    // The text a text call draws or measures, as given.
    std::string text;
    // What the call came to in device pixels, when it has coordinates.
    std::vector<long long> device;
};

class GdiObserver {
public:
    virtual ~GdiObserver() = default;
    // Returns a number by which the call's device values follow.
    virtual size_t called(HDC hdc, GdiCall call) = 0;
    virtual void deviceValues(size_t call, std::vector<long long> values) = 0;
};

} // namespace win::detail
