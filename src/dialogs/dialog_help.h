// The help button of a dialog: the topic of an associative keyword in its
// owner's help display (the shell's).
#pragma once

namespace gui {
class WINDOW;
}

namespace dialogs {

// Shows the topic of the ALink keyword; nothing when the owner has no help
// display.
void showOwnersHelp(const gui::WINDOW& dialog, const char* keyword);

} // namespace dialogs
