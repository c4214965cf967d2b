// The library's show states, the argument of a window's SHOW, and the one
// table that turns them into the window layer's show commands:
//
// | state | name          | the window                                        |
// |-------|---------------|---------------------------------------------------|
// | 0     | SHOWRESTORE   | shown; a minimised or maximised one returns to    |
// |       |               | its normal place and size (SW_RESTORE)            |
// | 1     | SHOWNORMAL    | shown in its normal place and size, activated     |
// |       |               | (SW_SHOWNORMAL); SHOW's default                   |
// | 2     | SHOWMINIMIZED | minimised (SW_SHOWMINIMIZED)                      |
// | 3     | SHOWCENTERED  | moved to the middle of its canvas (its owner's    |
// |       |               | or parent's, else the screen), then as 1          |
// | other | -             | shown as it is, minimised or maximised or not     |
// |       |               | (SW_SHOW)                                         |
//
// No state hides a window: HIDE does.
#pragma once

namespace gui {

inline constexpr int SHOWRESTORE = 0;
inline constexpr int SHOWNORMAL = 1;
inline constexpr int SHOWMINIMIZED = 2;
inline constexpr int SHOWCENTERED = 3;

struct ShowCommand {
    int command = 0; // the window layer's SW_ number
    bool centred = false; // moved to the middle of its canvas first
    friend bool operator==(const ShowCommand&, const ShowCommand&) = default;
};

ShowCommand showCommandOf(int showState);

} // namespace gui
