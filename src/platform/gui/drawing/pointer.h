// The GUI class library's mouse pointer: either a cursor made for it, which
// it owns and destroys, or one of the system's shared cursors, which it only
// names.
#pragma once

#include "win/core/basic_types.h"
#include "win/resources/cursors.h"

namespace gui {

class POINTER {
public:
    // A shared system cursor by its IDC_ number; never destroyed here.
    explicit POINTER(win::LPCSTR systemCursor = win::IDC_ARROW);
    // Takes ownership of a cursor made for this pointer (null: none).
    explicit POINTER(win::HCURSOR ownCursor);
    virtual ~POINTER();
    POINTER(const POINTER&) = delete;
    POINTER& operator=(const POINTER&) = delete;

    win::HCURSOR HANDLE() const { return m_handle; }
    // Destroys an own cursor and forgets the handle; safe to call again.
    void DESTROY();

private:
    win::HCURSOR m_handle = nullptr;
    bool m_owned = false;
};

} // namespace gui
