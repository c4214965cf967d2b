// The library's tab control: the window layer's tab control ("SysTabControl32")
// with a page surface, a window of the library that lies over the control's
// display area and holds the pages. A page is any window of the library made
// with the tab control as its owner (it then lies on the surface) and given
// a tab with APPENDTAB; the program keeps owning the page objects.
//
// The selected page is shown over the whole surface, the others are hidden.
// A user's click on another tab selects it, shows its page and raises the
// owner's TABSELECT; the program's own SELECTTAB tells nobody.
//
// The control lays itself out (the surface into the display area, the
// selected page over the surface) whenever it changes size, and when its
// surface gets a WM_SIZE it did not cause itself (with any parameters: a
// window that held its RESIZE back during a frame drag sends one at the end):
// then the control first catches up with its owner's canvas when its
// OWNERALIGNMENT is OA_FILL.
#pragma once

#include "gui/windows/control.h"
#include "gui/windows/window_guard.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

class TabPageSurface;

class TABCONTROL : public CONTROL {
public:
    TABCONTROL(WINDOW& owner, int id, POINT origin, DIMENSION size, win::DWORD style = 0);
    ~TABCONTROL() override;

    win::LRESULT DISPATCH(EVENT& event) override;
    // Destroys the surface with the pages' windows (their objects stay the
    // program's), then the control; safe to call again.
    void DESTROY() override;
    // Pages made with the control as their owner lie on the surface.
    win::HWND controlParentHandle() const override;

    // The window on which the pages lie; null once destroyed.
    WINDOW* __FORMSURFACE() const;

    // A tab named `name` (upper case, as symbols are) with the caption at
    // the end of the strip, for the page. False, and nothing added, for a
    // page that does not lie on the surface or a name that is taken.
    bool APPENDTAB(std::string_view name, std::string_view caption, WINDOW& page);
    // Takes the tab and hides its page; false for a name without a tab.
    bool DELETETAB(std::string_view name);
    // Selects the tab and shows its page; false for a name without a tab.
    bool SELECTTAB(std::string_view name);
    // The selected tab's name, "" for none.
    std::string SELECTEDTAB() const;
    // The selected tab's page; null for none (or a page already gone).
    WINDOW* SELECTEDTABPAGE() const;

    // The surface over the display area, the selected page over the surface.
    void layoutPages();
    // The surface was sized by someone else: catch up with the owner, then
    // lay out.
    void surfaceResized();

    // TCN_SELCHANGE of the user's click: shows the page, raises TABSELECT.
    void notified(EVENT& event) override;

private:
    struct Page {
        std::string name;
        WindowGuard<WINDOW> window;
    };
    int selectedIndex() const;
    // Shows the selected page over the surface and hides the others.
    void showSelectedPage();

    std::unique_ptr<TabPageSurface> m_surface;
    std::vector<Page> m_pages; // in the order of the tabs
    bool m_laying = false;
};

} // namespace gui
