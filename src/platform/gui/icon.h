// The GUI class library's icon: owns one icon handle.
#pragma once

#include "win/core/basic_types.h"

namespace gui {

class ICON {
public:
    ICON() = default;
    virtual ~ICON();
    ICON(const ICON&) = delete;
    ICON& operator=(const ICON&) = delete;

    win::HICON handle() const { return m_handle; }

protected:
    // Takes ownership of `handle`, freeing the one held before.
    void setHandle(win::HICON handle);

private:
    win::HICON m_handle = nullptr;
};

} // namespace gui
