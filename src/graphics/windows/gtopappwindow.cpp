/*
 * Implements the repaint protocol shared by the framed top-level and child windows. After the
 * shared handling of each message, the end of a sizing drag repaints the whole window. Painting is
 * allowed only while the window is visible and not minimised. Two walks over the children of
 * childWalkParent() choose how each visible child repaints: kit controls get a synchronous
 * GWM_REPAINT, and other children are invalidated, or in the exposed-area walk are handled only
 * when isTransparentStatic accepts them.
 */
#include "graphics/windows/gtopappwindow.h"

#include "graphics/windows/kit_messages.h"
#include "gui/windows/control.h"
#include "win/paint/paint_cycle.h"

namespace graphics {

namespace {

void sendRepaint(win::HWND child)
{
    // Synchronous: the child has repainted before the walk goes on.
    win::SendMessageA(child, GWM_REPAINT_MESSAGE, GWM_REPAINT_CODE, 0);
}

} // namespace

win::LRESULT AppWindowCore::followMessage(const gui::EVENT& event, win::LRESULT result)
{
    // The shared handling runs first for every message, so the sizing flag is read after it has
    // seen this message.
    followSharedMessage(event);
    if (event.MESSAGE() == win::WM_EXITSIZEMOVE) {
        // Only a drag that sized the frame repaints; a move does not.
        if (_LSIZING)
            window().REPAINT();
        // Cleared on every WM_EXITSIZEMOVE, sized or not, so a later plain move does not repaint.
        _LSIZING = false;
    }
    return result;
}

bool AppWindowCore::mayPaint() const
{
    return !window().ISICONIC() && window().ISVISIBLE();
}

void AppWindowCore::refreshChildren()
{
    forEachChildObject(childWalkParent(), [](win::HWND child, gui::WINDOW& object) {
        if (!object.ISVISIBLE())
            return;
        // Kit controls repaint at once; any other visible child is only invalidated with the
        // protocol flags.
        if (repaintsItself(object))
            sendRepaint(child);
        else
            win::RedrawWindow(child, nullptr, nullptr, kProtocolRedrawFlags);
    });
}

void AppWindowCore::refreshExposedChildren(const gui::BOUNDINGBOX& area)
{
    forEachChildObject(childWalkParent(), [this, &area](win::HWND child, gui::WINDOW& object) {
        if (!object.ISVISIBLE())
            return;
        if (repaintsItself(object)) {
            // Kit controls outside the exposed area are not asked to repaint.
            if (sharesArea(object, area))
                sendRepaint(child);
        } else if (isTransparentStatic(object)) {
            if (sharesArea(object, area)) {
                // The child's box is copied back from the refresh bitmap before RedrawWindow, so
                // the transparent child draws over the window's picture.
                _OGRAPHICS->INTERNREFRESH(boxOf(object));
                win::RedrawWindow(child, nullptr, nullptr, kProtocolRedrawFlags);
            }
        }
        // Any other child is left to the platform.
    });
}

GTOPAPPWINDOW::GTOPAPPWINDOW(gui::WINDOW* owner, win::DWORD style)
    : KitWindow(owner, style)
{ }

GCHILDAPPWINDOW::GCHILDAPPWINDOW(gui::WINDOW* owner, win::DWORD style)
    : KitWindow(owner, true, style)
{ }

} // namespace graphics
