// The one road of every modal call of the layer (message boxes now; file,
// folder, font, colour and print dialogs later): a test script answers it when
// one is installed (test/modal_script.h), otherwise the real Qt dialog runs.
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

namespace detail {

// The hook through which a test's script (test/modal_script.h) answers modal
// calls in place of a user.
class ModalResponder {
public:
    virtual ~ModalResponder() = default;
    // Logs the call and gives its answer, or nothing when none is left.
    virtual std::optional<ModalAnswer> take(const ModalCall& call) = 0;
};

} // namespace detail

// Logs the call in the installed script and takes its next answer. Without an
// answer: when the environment has CI set or Qt has no display (platform
// "offscreen" or "minimal"), prints what was asked to stderr and aborts, so
// that a test fails at once instead of waiting for a user; otherwise returns
// showDialog(). Runs on the GUI thread; from another thread it waits for it.
ModalAnswer runModal(const ModalCall& call, const std::function<ModalAnswer()>& showDialog);

} // namespace win
