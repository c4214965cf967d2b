/*
 * Decides, after each SETMESSAGE, which kind-ranked table text the message area shows.
 */
#include "shell/statusbar2.h"

#include "rt/strings.h"

namespace frame {

STATUSBAR2::STATUSBAR2(gui::WINDOW& owner)
    : STATUSBAR(owner)
{
    if (gui::STATUSBAR* previous = owner.STATUSBAR())
        previous->DESTROY();
}

void STATUSBAR2::SETMESSAGE(const std::optional<std::string>& text, int kind)
{
    if (!text || !hasMessageTable() || kind < 1 || kind > 4)
        return;
    takeLastText(*text, kind);
    // Only kind 1 stores a blank text.
    if (!rt::AllTrim(*text).empty() || kind == 1) {
        setMessageEntry(kind, *text);
        if (kind >= shownKind())
            showMessage(*text, kind);
    } else if (kind >= shownKind()) {
        // Example: kind 3 shown, blank kind 4 arrives: entries 3, 2, 1 are tried in turn.
        showFromTableDownward(shownKind());
    }
    if (kind != 1)
        armTimeOut();
}

void STATUSBAR2::showFromTableDownward(int fromKind)
{
    for (int kind = fromKind; kind >= 1; --kind) {
        const std::optional<std::string>& entry = messageEntry(kind);
        if (entry && !entry->empty()) {
            showMessage(*entry, kind);
            return;
        }
    }
    showMessage({}, 0);
}

} // namespace frame
