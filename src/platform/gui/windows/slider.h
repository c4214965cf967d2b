// The GUI class library's sliders over the window layer's trackbar
// (win/controls/trackbar.h). What the user does reaches the owner's
// HORIZONTALSLIDE hook as a SLIDEREVENT (gui/windows/event.h); what the program sets
// tells nobody.
#pragma once

#include "gui/windows/control.h"

namespace gui {

// The slider's range of whole positions, both ends included.
struct RANGE {
    int min = 0;
    int max = 0;
    constexpr bool operator==(const RANGE&) const = default;
};

class SLIDER : public CONTROL {
public:
    gui::RANGE RANGE() const;
    // The thumb position is clamped into the new range.
    void setRange(const gui::RANGE& range);
    int THUMBPOSITION() const;
    // Clamped into the range.
    void setThumbPosition(int position);
    // How far a page step moves the thumb (Page Up, Page Down, a press on
    // the channel).
    int BLOCKSIZE() const;
    void setBlockSize(int size);
    // Takes away every tick but those at the ends of the range.
    void CLEARTICKS();
    // Adds a tick; false for a position outside the range.
    bool SETTICKPOS(int position);

protected:
    SLIDER(WINDOW& owner, const ControlId& id, std::optional<POINT> origin, std::optional<DIMENSION> size,
        win::DWORD style);
};

// A horizontal slider; made in code it has a tick at every position
// (TBS_AUTOTICKS) and a tab stop.
class HORIZONTALSLIDER : public SLIDER {
public:
    HORIZONTALSLIDER(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);
};

} // namespace gui
