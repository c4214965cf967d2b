// Lets a test be the application's own message loop for a moment, as the GUI
// library's APP::Exec is between two events: what destroyed windows owned is
// released there (see window_owned.h). Call it only where the application's
// loop could be: with no method of a window object on the stack.
#pragma once

namespace win::test {

// Processes the pending events once, then runs the application's loop until
// the thread messages that were waiting are dispatched and it would wait.
void turnApplicationLoop();

} // namespace win::test
