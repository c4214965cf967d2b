// The shell's Window menu: the two views opened and closed by their entries,
// arranged in a cascade with the shell, and all closed at once.
#include "frame/funclib/window_placement.h"
#include "gui/windows/window.h"
#include "shell/winshell.h"

namespace frame {

namespace {

constexpr const char* kAreasView = "FLAECHEN";
constexpr const char* kValidityView = "POLYGUELT";

// The cascade starts at (10, 10) from the upper left and moves on by 20 in
// both directions per window.
constexpr int kCascadeStart = 10;
constexpr int kCascadeStep = 20;

} // namespace

void WINSHELL::PROFLAECHEN()
{
    toggleView(kAreasView);
}

void WINSHELL::PROPOLYGUELT()
{
    toggleView(kValidityView);
}

void WINSHELL::toggleView(std::string_view name)
{
    // An open view closes itself and leaves the register, so that its entry
    // never opens a second one; the view sets and clears the check mark.
    gui::WINDOW* open = nullptr;
    if (WINGET(name, open)) {
        if (auto* closing = dynamic_cast<ClosesOnRequest*>(open))
            closing->BUTBEENDEN();
        return;
    }
    makeView(name);
}

void WINSHELL::FENFENSTERANORDNEN()
{
    int x = kCascadeStart;
    int y = kCascadeStart;
    // Hidden views keep their places and take no step of the cascade.
    for (std::size_t row = 1; row <= WINCOUNT(); ++row) {
        gui::WINDOW* view = nullptr;
        if (!WININDEX(row, &view, nullptr, nullptr, nullptr, nullptr) || !view->ISVISIBLE())
            continue;
        FENAUFFENPOSITIONIEREN(*view, x, y, {}, {}, true);
        view->TOTOP();
        x += kCascadeStep;
        y += kCascadeStep;
    }
    // The shell last, back at its default size and on top of the views.
    FENAUFFENPOSITIONIEREN(*this, x, y, kDefaultWidth, kDefaultHeight, true);
    TOTOP();
}

void WINSHELL::FENFENSTERSCHLIESSEN()
{
    // The last row first: each view leaves the register as it closes, and
    // the rows still to be visited keep their places.
    for (std::size_t row = WINCOUNT(); row >= 1; --row) {
        gui::WINDOW* view = nullptr;
        if (WININDEX(row, &view, nullptr, nullptr, nullptr, nullptr)) {
            if (auto* closing = dynamic_cast<ClosesOnRequest*>(view))
                closing->BUTBEENDEN();
        }
    }
}

} // namespace frame
