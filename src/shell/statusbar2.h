// STATUSBAR2: the shell's status bar. Its message area shows one message at
// a time, and a less important one never replaces a more important one on
// screen. Kinds, in rising importance: 1 menu description, 2 control
// description, 3 permanent text, 4 error text.
#pragma once

#include "gui/windows/statusbar.h"

namespace frame {

class STATUSBAR2 : public gui::STATUSBAR {
public:
    // A status bar of the owner; the owner's status bar before it is
    // destroyed. Making it the owner's (setStatusBar) is the caller's step.
    explicit STATUSBAR2(gui::WINDOW& owner);

    // A text shows when its kind is at least as important as the kind shown.
    // A menu description is always kept in the table, an empty one too; an
    // empty (or blank) text of another kind is not kept, and when its kind is
    // at least the one shown, the area shows again the most important text of
    // the table at or below the kind shown, or nothing. A message of kind 2 to
    // 4 arms the time-out. A null text or a kind outside 1 to 4 changes nothing.
    void SETMESSAGE(const std::optional<std::string>& text, int kind = 1) override;

private:
    // The table's most important text at or below the kind, shown; none: an
    // empty area and kind 0.
    void showFromTableDownward(int fromKind);
};

} // namespace frame
