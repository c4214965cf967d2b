#include "win/dialogs/folder_dialog.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/folder_dialog_widget.h"
#include "win/window/user_close.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace win {

namespace {

namespace fs = std::filesystem;

// The folder an answer names, absolute and without a trailing "/"; empty
// when it names no existing folder.
std::string folderOf(const ModalAnswer& answer, const std::string& start)
{
    if (answer.text.empty())
        return {};
    const fs::path given(answer.text);
    const fs::path path = given.is_absolute() ? given : fs::path(start) / given;
    std::error_code ec;
    if (!fs::is_directory(path, ec))
        return {};
    std::string folder = path.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

BOOL BrowseForFolderA(HWND owner, LPCSTR title, LPCSTR startFolder, LPSTR folder, DWORD size)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!folder || size == 0)
        return FALSE;
    ModalCall call;
    call.kind = "BrowseForFolderA";
    call.caption = title ? title : "";
    const std::string start = detail::folderDialogStart(startFolder);
    call.details["folder"] = start;
    const ModalAnswer answer = runModal(call, [&] {
        detail::FolderDialogWidget dialog(call.caption, start, owner);
        // Qt's dialog is application-modal: no window is closed by the user meanwhile.
        const ModalLoopScope loop(nullptr, nullptr);
        dialog.exec();
        return dialog.answer();
    });
    if (answer.result == 0)
        return FALSE;
    const std::string chosen = folderOf(answer, start);
    if (chosen.empty()) {
        answerUnanswered(call, "the scripted answer \"" + answer.text + "\" names no folder");
        return FALSE;
    }
    if (chosen.size() + 1 > size)
        return FALSE;
    std::memcpy(folder, chosen.c_str(), chosen.size() + 1);
    return TRUE;
}

ModalAnswer folderChoiceAnswer(const std::string& folder)
{
    return {TRUE, folder};
}

} // namespace win

namespace win::detail {

std::string folderDialogStart(LPCSTR startFolder)
{
    std::error_code ec;
    fs::path start = startFolder && *startFolder ? fs::path(startFolder) : fs::path();
    if (start.empty() || !fs::is_directory(start, ec))
        start = fs::current_path(ec);
    std::string text = fs::absolute(start, ec).lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace win::detail
