/*
 * Maps a show state to the window layer's show command and whether to centre first. SHOWCENTERED
 * shows as SHOWNORMAL after centring, and any unlisted state uses SW_SHOW.
 */
#include "gui/windows/show_states.h"

#include "win/window/window_state.h"

namespace gui {

ShowCommand showCommandOf(int showState)
{
    switch (showState) {
    case SHOWRESTORE:
        return {win::SW_RESTORE, false};
    case SHOWNORMAL:
        return {win::SW_SHOWNORMAL, false};
    case SHOWMINIMIZED:
        return {win::SW_SHOWMINIMIZED, false};
    case SHOWCENTERED:
        return {win::SW_SHOWNORMAL, true};
    default:
        return {win::SW_SHOW, false};
    }
}

} // namespace gui
