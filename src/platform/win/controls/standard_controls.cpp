// Registers the standard control classes with Windows' names and class styles.
#include "win/controls/standard_controls.h"

#include "win/controls/list_view.h"
#include "win/controls/progress_bar.h"
#include "win/controls/status_bar.h"
#include "win/controls/tab_control.h"
#include "win/controls/toolbar.h"
#include "win/controls/trackbar.h"
#include "win/window/class_registry.h"

#include <QWidget>

namespace win::detail {

namespace {

void add(ClassRegistry& registry, LPCSTR name, WNDPROC procedure, int extraBytes, WidgetFactory factory = {})
{
    WNDCLASSA wndClass;
    // Controls draw on their parent's surface, as user32's do.
    wndClass.style = CS_DBLCLKS | CS_PARENTDC;
    wndClass.lpfnWndProc = procedure;
    wndClass.cbWndExtra = extraBytes;
    wndClass.lpszClassName = name;
    if (const auto made = registry.add(wndClass, std::move(factory)))
        made->system = true;
}

} // namespace

void addStandardControls(ClassRegistry& registry)
{
    // Each keeps WM_SETFONT's font (and its state, its image) in its extra bytes.
    add(registry, "Button", &buttonProcedure, 3 * sizeof(LONG_PTR));
    add(registry, "Static", &staticProcedure, 2 * sizeof(LONG_PTR));
    add(registry, "Edit", &editProcedure, 2 * sizeof(LONG_PTR), &makeEditWidget);
    addStatusBarClass(registry);
    addTrackbarClass(registry);
    addTabControlClass(registry);
    addToolbarClass(registry);
    add(registry, "ListBox", &listBoxProcedure, sizeof(LONG_PTR), &makeListBoxWidget);
    addListViewClass(registry);
    addProgressBarClass(registry);
}

} // namespace win::detail
