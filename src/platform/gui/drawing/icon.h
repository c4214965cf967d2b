// The GUI class library's icon: owns one icon handle.
#pragma once

#include "win/core/basic_types.h"

namespace gui {

// The library's predefined icons, shown with the system's icons: the same
// five in the order of the system's own numbers (IDI_APPLICATION, IDI_HAND,
// IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK).
inline constexpr int ICONAPPLICATION = 1;
inline constexpr int ICONHAND = 2;
inline constexpr int ICONQUESTIONMARK = 3;
inline constexpr int ICONEXCLAMATION = 4;
inline constexpr int ICONASTERISK = 5;

class ICON {
public:
    ICON() = default;
    // A predefined icon; no icon (a null handle) for another number.
    explicit ICON(int predefined);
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
