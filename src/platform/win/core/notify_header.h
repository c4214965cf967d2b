// WM_NOTIFY: the header every notification starts with. The control sends
// it to its parent with its id in wParam and the header in lParam.
#pragma once

#include "win/core/basic_types.h"

namespace win {

struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

} // namespace win
