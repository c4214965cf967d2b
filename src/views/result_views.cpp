#include "views/result_views.h"

#include "frame/shell_services.h"
#include "views/dtaflaechen.h"
#include "views/dtapolyguelt.h"

#include <memory>

namespace views {

namespace {

template<class View> View* openView()
{
    gui::WINDOW* window = nullptr;
    if (frame::g_shell && frame::g_shell->WINGET(View::kKind.registerName, window))
        return dynamic_cast<View*>(window);
    return nullptr;
}

template<class View> void showNew()
{
    auto view = std::make_unique<View>();
    View& shown = *view;
    gui::handToWindow(std::move(view));
    shown.SHOW();
}

template<class View> void toggle()
{
    if (View* view = openView<View>())
        view->BUTBEENDEN();
    else
        showNew<View>();
}

template<class View> void show()
{
    if (View* view = openView<View>()) {
        view->PAINTNEW();
        view->TOTOP();
    } else {
        showNew<View>();
    }
}

} // namespace

void toggleGridAreasView()
{
    toggle<DTAFLAECHEN>();
}

void toggleValidityView()
{
    toggle<DTAPOLYGUELT>();
}

void showGridAreasView()
{
    show<DTAFLAECHEN>();
}

void showValidityView()
{
    show<DTAPOLYGUELT>();
}

} // namespace views
