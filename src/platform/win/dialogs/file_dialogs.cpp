#include "win/dialogs/file_dialogs.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/file_dialog_widget.h"
#include "win/dialogs/file_request.h"
#include "win/dialogs/message_box.h"

#include <cstring>

namespace win {

namespace {

BOOL fail(DWORD code)
{
    return detail::commonDialogFails(code);
}

ModalAnswer showFileDialog(const detail::FileRequest& request, HWND owner)
{
    detail::FileDialogWidget dialog(request, owner);
    dialog.exec();
    return dialog.answer();
}

// Asks until the user cancels or chooses names the request takes; none for
// a cancel.
std::optional<detail::FileChoice> askForFiles(const detail::FileRequest& request, HWND owner)
{
    const ModalCall call = detail::modalCallOf(request);
    for (;;) {
        const ModalAnswer answer = runModal(call, [&] { return showFileDialog(request, owner); });
        if (answer.result == 0)
            return std::nullopt;
        std::string fault;
        detail::FileChoice choice = detail::choiceOf(answer, request, fault);
        if (!fault.empty()) {
            answerUnanswered(call, "the scripted answer is none a user could give: " + fault);
            return std::nullopt;
        }
        std::string refusal;
        for (const std::string& path : choice.paths) {
            refusal = detail::refusalOf(path, request);
            if (!refusal.empty())
                break;
        }
        if (refusal.empty())
            return choice;
        MessageBoxA(owner, refusal.c_str(), request.caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

BOOL runFileDialog(OPENFILENAMEA* record, bool save)
{
    detail::commonDialogStarts();
    if (!record || record->lStructSize != sizeof(OPENFILENAMEA))
        return fail(CDERR_STRUCTSIZE);
    if (!record->lpstrFile || record->nMaxFile == 0)
        return fail(FNERR_INVALIDFILENAME);
    const std::string initialFile(record->lpstrFile, ::strnlen(record->lpstrFile, record->nMaxFile));
    const detail::FileRequest request = detail::fileRequestOf(*record, initialFile, save);
    const std::optional<detail::FileChoice> choice = askForFiles(request, record->hwndOwner);
    if (!choice)
        return FALSE;
    const std::string buffer = detail::resultBufferOf(*choice, request);
    if (buffer.size() > record->nMaxFile)
        return fail(FNERR_BUFFERTOOSMALL);
    std::memcpy(record->lpstrFile, buffer.data(), buffer.size());
    record->nFilterIndex = static_cast<DWORD>(choice->filterIndex);
    return TRUE;
}

} // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* request)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return runFileDialog(request, false);
}

BOOL GetSaveFileNameA(OPENFILENAMEA* request)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return runFileDialog(request, true);
}

} // namespace win
