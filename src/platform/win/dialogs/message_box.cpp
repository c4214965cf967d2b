#include "win/dialogs/message_box.h"

#include "win/dialogs/dialog_parent.h"
#include "win/dialogs/modal.h"
#include "win/window/user_close.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace win {

namespace {

std::vector<int> buttonsOfType(UINT type)
{
    switch (type) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

std::string iconOf(UINT icon)
{
    switch (icon) {
    case MB_ICONHAND:
        return "error";
    case MB_ICONQUESTION:
        return "question";
    case MB_ICONEXCLAMATION:
        return "warning";
    case MB_ICONASTERISK:
        return "information";
    default:
        return "none";
    }
}

QMessageBox::Icon qtIcon(const std::string& icon)
{
    if (icon == "error")
        return QMessageBox::Critical;
    if (icon == "question")
        return QMessageBox::Question;
    if (icon == "warning")
        return QMessageBox::Warning;
    if (icon == "information")
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

QPushButton* addButton(QMessageBox& box, int id)
{
    switch (id) {
    case IDOK:
        return box.addButton(QMessageBox::Ok);
    case IDCANCEL:
        return box.addButton(QMessageBox::Cancel);
    case IDABORT:
        return box.addButton(QMessageBox::Abort);
    case IDRETRY:
        return box.addButton(QMessageBox::Retry);
    case IDIGNORE:
        return box.addButton(QMessageBox::Ignore);
    case IDYES:
        return box.addButton(QMessageBox::Yes);
    case IDNO:
        return box.addButton(QMessageBox::No);
    case IDHELP:
        return box.addButton(QMessageBox::Help);
    default:
        return box.addButton(QString::fromStdString(messageBoxButtonName(id)), QMessageBox::AcceptRole);
    }
}

// Where Windows has no Escape button (Yes/No, Abort/Retry/Ignore), QMessageBox
// still picks one; the user gets that answer from Escape.
int showMessageBox(HWND owner, const ModalCall& call, const MessageBoxLayout& layout)
{
    QMessageBox box(qtIcon(layout.icon), QString::fromStdString(call.caption),
        QString::fromStdString(call.text), QMessageBox::NoButton, detail::dialogParentOf(owner));
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const int id : layout.buttons) {
        QPushButton* button = addButton(box, id);
        buttons.emplace_back(button, id);
        if (id == layout.defaultButton)
            box.setDefaultButton(button);
        if (id == layout.escapeButton)
            box.setEscapeButton(button);
    }
    // Qt's box is application-modal: no window is closed by the user meanwhile.
    const ModalLoopScope loop(nullptr, nullptr);
    box.exec();
    const auto clicked = std::find_if(buttons.begin(), buttons.end(),
        [&box](const auto& each) { return each.first == box.clickedButton(); });
    if (clicked != buttons.end())
        return clicked->second;
    return layout.escapeButton ? layout.escapeButton : layout.defaultButton;
}

bool hasButton(const MessageBoxLayout& layout, int id)
{
    return std::find(layout.buttons.begin(), layout.buttons.end(), id) != layout.buttons.end();
}

std::string joinedNames(const std::vector<int>& ids)
{
    std::string joined;
    for (const int id : ids)
        joined += (joined.empty() ? "" : ",") + messageBoxButtonName(id);
    return joined;
}

} // namespace

MessageBoxLayout messageBoxLayout(UINT flags)
{
    MessageBoxLayout layout;
    layout.buttons = buttonsOfType(flags & MB_TYPEMASK);
    layout.escapeButton = hasButton(layout, IDCANCEL) ? IDCANCEL : layout.buttons.size() == 1 ? IDOK : 0;
    if (flags & MB_HELP)
        layout.buttons.push_back(IDHELP);
    const std::size_t defaultIndex = (flags & MB_DEFMASK) >> 8;
    layout.defaultButton = layout.buttons[defaultIndex < layout.buttons.size() ? defaultIndex : 0];
    layout.icon = iconOf(flags & MB_ICONMASK);
    return layout;
}

std::string messageBoxButtonName(int id)
{
    switch (id) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "Abort";
    case IDRETRY:
        return "Retry";
    case IDIGNORE:
        return "Ignore";
    case IDYES:
        return "Yes";
    case IDNO:
        return "No";
    case IDHELP:
        return "Help";
    case IDTRYAGAIN:
        return "Try Again";
    case IDCONTINUE:
        return "Continue";
    default:
        return {};
    }
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const MessageBoxLayout layout = messageBoxLayout(type);
    ModalCall call;
    call.kind = "MessageBoxA";
    call.caption = caption ? caption : "Error";
    call.text = text ? text : "";
    call.flags = type;
    call.details = {{"buttons", joinedNames(layout.buttons)},
        {"default", messageBoxButtonName(layout.defaultButton)}, {"icon", layout.icon}};
    call.withoutUser.result = hasButton(layout, IDCANCEL) ? IDCANCEL : layout.defaultButton;
    const ModalAnswer answer = runModal(call, [&] {
        return ModalAnswer{showMessageBox(owner, call, layout), {}};
    });
    if (!hasButton(layout, answer.result))
        return answerUnanswered(call,
            "the scripted answer " + std::to_string(answer.result) + " is none of its buttons ("
                + call.details["buttons"] + ")")
            .result;
    return answer.result;
}

} // namespace win
