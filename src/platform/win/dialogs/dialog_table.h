// Inside the layer: the windows the dialog manager looks after (see
// dialog_manager.h), each with the id of its default push button.
#pragma once

#include "win/core/basic_types.h"

#include <optional>
#include <unordered_map>

namespace win::detail {

struct DialogState {
    std::optional<WORD> defaultId;
};

class DialogTable {
public:
    // Keeps what the window had when it is there already.
    void add(HWND dialog, DialogState state) { m_dialogs.try_emplace(dialog, state); }
    void remove(HWND dialog) { m_dialogs.erase(dialog); }
    // Null for a window the dialog manager does not look after.
    DialogState* find(HWND dialog)
    {
        const auto found = m_dialogs.find(dialog);
        return found == m_dialogs.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<HWND, DialogState> m_dialogs;
};

// The application's dialogs, part of the layer's state (see layer_state.h);
// a destroyed window leaves it.
DialogTable& dialogTable();

} // namespace win::detail
