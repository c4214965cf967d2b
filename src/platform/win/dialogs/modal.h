// The one road of every modal call of the layer (message boxes now; file,
// folder, font, colour and print dialogs later): an installed answerer (a
// test's script, test/modal_script.h) answers it, otherwise the real Qt dialog
// runs.
#pragma once

#include "win/core/basic_types.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace win {

// A modal call as a script and its log see it.
struct ModalCall {
    std::string kind; // the function: "MessageBoxA", ...
    std::string caption;
    std::string text;
    UINT flags = 0;
    // Anything else the call shows or starts from: buttons, icon, filters, initial file...
    std::map<std::string, std::string> details;
};

// What the call gives back.
struct ModalAnswer {
    int result = 0; // IDOK, IDYES, ... or TRUE/FALSE
    std::string text; // a chosen file, folder, font...
};

// Answers modal calls in place of a user: a test's script is one.
class ModalAnswerer {
public:
    virtual ~ModalAnswerer() = default;
    // Asked for every modal call while installed; none when it has no answer.
    virtual std::optional<ModalAnswer> answerTo(const ModalCall& call) = 0;
};

// Installs the answerer of the modal calls from now on (null: none) and
// returns the one installed before, which the new one puts back when it is
// done.
ModalAnswerer* setModalAnswerer(ModalAnswerer* answerer);

// Asks the installed answerer for its answer. Without an
// answer: when the environment has CI set or Qt has no display (platform
// "offscreen" or "minimal"), prints what was asked to stderr and aborts, so
// that a test fails at once instead of waiting for a user; otherwise returns
// showDialog(). Runs on the GUI thread; from another thread it waits for it.
ModalAnswer runModal(const ModalCall& call, const std::function<ModalAnswer()>& showDialog);

} // namespace win

namespace win::detail {

// What is installed for modal calls, part of the layer's state (see
// layer_state.h).
struct ModalHooks {
    ModalAnswerer* answerer = nullptr;
};

ModalHooks& modalHooks();

} // namespace win::detail
