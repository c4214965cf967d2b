// The clock that stamps messages and timer calls.
#pragma once

#include "win/core/basic_types.h"

namespace win::detail {

// Milliseconds of a monotonic clock, wrapping as GetTickCount does.
DWORD tickCount();

} // namespace win::detail
