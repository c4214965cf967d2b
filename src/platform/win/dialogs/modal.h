// The one road of every modal call of the layer (message boxes, the file,
// folder, colour and print dialogs): an installed answerer (a
// test's script, test/modal_script.h) answers it, otherwise the real Qt dialog
// runs. A call that nobody can answer never waits: it gives the answer it has
// without a user.
#pragma once

#include "win/core/basic_types.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace win {

// What the call gives back.
struct ModalAnswer {
    int result = 0; // IDOK, IDYES, ... or TRUE/FALSE
    std::string text; // a chosen file, folder, font...
};

// A modal call as a script and its log see it.
struct ModalCall {
    std::string kind; // the function: "MessageBoxA", ...
    std::string caption;
    std::string text;
    UINT flags = 0;
    // Anything else the call shows or starts from: buttons, icon, filters, initial file...
    std::map<std::string, std::string> details;
    // What the call gives back when nobody can answer it, as if the user
    // cancelled it: 0 unless the caller says otherwise (a message box's
    // cancel or default button, see message_box.h).
    ModalAnswer withoutUser;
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

// Decides a call that got no answer it can use (`why` says what went wrong)
// and returns the call's answer. The program installs none; the tests' main
// installs one that fails the test at once, so that a test never waits for a
// user and never goes on with an answer nobody scripted.
using UnansweredModalPolicy = ModalAnswer (*)(const ModalCall& call, const std::string& why);
// Returns the policy installed before; null removes it.
UnansweredModalPolicy setUnansweredModalPolicy(UnansweredModalPolicy policy);

// The answer of the installed answerer, if it has one. Otherwise the
// installed policy decides; without a policy, when Qt has no display (platform "offscreen" or "minimal"), the
// call prints what was asked to stderr and returns call.withoutUser; otherwise it returns showDialog(). Runs
// on the GUI thread; from another thread it waits for it (see core/gui_thread_call.h) and answers
// call.withoutUser when it is stopped first or the application has ended.
ModalAnswer runModal(const ModalCall& call, const std::function<ModalAnswer()>& showDialog);

// A call that got no answer it can use (`why`): the installed policy decides,
// or else it prints what was asked to stderr and returns call.withoutUser.
ModalAnswer answerUnanswered(const ModalCall& call, const std::string& why);

} // namespace win

namespace win::detail {

// What is installed for modal calls, part of the layer's state (see
// layer_state.h).
struct ModalHooks {
    ModalAnswerer* answerer = nullptr;
    UnansweredModalPolicy unanswered = nullptr;
};

ModalHooks& modalHooks();

} // namespace win::detail
