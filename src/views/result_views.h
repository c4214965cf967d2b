// Opening and closing the result views from outside: the shell's Window-menu
// toggles and the data window's view buttons, which the end of an insertion
// run presses too.
// At most one view of each kind is open; each is found in the shell's
// register by its name ("FLAECHEN", "POLYGUELT"). A view that these
// functions open belongs to its window: it is released after it closed.
#pragma once

namespace views {

// The Window-menu toggles: an open view is closed, else a new one is made
// and shown.
void toggleGridAreasView();
void toggleValidityView();

// The data window's buttons: an open view is painted anew and raised, else
// a new one is made and shown.
void showGridAreasView();
void showValidityView();

} // namespace views
