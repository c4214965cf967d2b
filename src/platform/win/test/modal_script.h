// Scripted answers for modal calls (message boxes, dialogs) in tests.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/dialogs/modal.h"
#include "win/dialogs/print_dialog.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace win::test {

// While it lives, every modal call takes the next answer from this script and
// is logged here; a call with no answer left fails the test (see runModal).
// Scripts nest: the innermost one answers, the outer one again once it is gone.
class ModalScript : public ModalAnswerer {
public:
    ModalScript();
    ~ModalScript() override;
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Queues the answer of the next call.
    ModalScript& answer(int result, std::string text = {});
    // Queues a file dialog's choice (see file_dialogs.h): the paths, absolute
    // or relative to the folder the dialog opens in, and the filter the user
    // ended with. answer(0) cancels a file dialog.
    ModalScript& chooseFiles(const std::vector<std::string>& paths, int filterIndex = 1);
    // Queues the print dialog's choice (see print_dialog.h); answer(0)
    // cancels it.
    ModalScript& choosePrinter(const PrinterChoice& choice);
    // Queues a colour dialog's choice (see colour_dialog.h); answer(0)
    // cancels a colour dialog.
    ModalScript& chooseColour(COLORREF colour);
    // Queues a folder dialog's choice (see folder_dialog.h): the folder,
    // absolute or relative to where the dialog opens; answer(0) cancels.
    ModalScript& chooseFolder(const std::string& folder);
    // Queues a font dialog's choice (see font_dialog.h): the family and
    // style as the dialog names them, the size in points; answer(0) cancels.
    ModalScript& chooseFont(const std::string& family, const std::string& style, int points);

    // Every call so far, answered or not, oldest first.
    const std::vector<ModalCall>& calls() const { return m_calls; }
    std::size_t remaining() const { return m_answers.size(); }

    // Logs the call and takes the next answer, if any.
    std::optional<ModalAnswer> answerTo(const ModalCall& call) override;

private:
    std::deque<ModalAnswer> m_answers;
    std::vector<ModalCall> m_calls;
    ModalAnswerer* m_previous = nullptr;
};

} // namespace win::test
