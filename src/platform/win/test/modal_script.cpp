#include "win/test/modal_script.h"

#include "win/dialogs/colour_dialog.h"
#include "win/dialogs/file_dialogs.h"
#include "win/dialogs/folder_dialog.h"
#include "win/dialogs/font_dialog.h"

namespace win::test {

ModalScript::ModalScript()
    : m_previous(setModalAnswerer(this))
{ }

ModalScript::~ModalScript()
{
    setModalAnswerer(m_previous);
}

ModalScript& ModalScript::answer(int result, std::string text)
{
    m_answers.push_back({result, std::move(text)});
    return *this;
}

ModalScript& ModalScript::chooseFiles(const std::vector<std::string>& paths, int filterIndex)
{
    m_answers.push_back(fileChoiceAnswer(paths, filterIndex));
    return *this;
}

ModalScript& ModalScript::choosePrinter(const PrinterChoice& choice)
{
    m_answers.push_back(printerChoiceAnswer(choice));
    return *this;
}

ModalScript& ModalScript::chooseColour(COLORREF colour)
{
    m_answers.push_back(colourChoiceAnswer(colour));
    return *this;
}

ModalScript& ModalScript::chooseFolder(const std::string& folder)
{
    m_answers.push_back(folderChoiceAnswer(folder));
    return *this;
}

ModalScript& ModalScript::chooseFont(const std::string& family, const std::string& style, int points)
{
    m_answers.push_back(fontChoiceAnswer(family, style, points));
    return *this;
}

std::optional<ModalAnswer> ModalScript::answerTo(const ModalCall& call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        return std::nullopt;
    ModalAnswer next = std::move(m_answers.front());
    m_answers.pop_front();
    return next;
}

} // namespace win::test
