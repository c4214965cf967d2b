// DLGSPRACHE: the language dialog. It lists the languages of g_languages by
// their names, with the current one (g_language) selected and the keyboard
// focus in the list, and sits centred over its owner. Accepting another
// language (the button or a double click) ends it with 1, after a warning
// question when that language's file needs a code page the computer may not
// show; choosing the current language again, nothing, "No" to the question
// or cancelling ends it with 0. Switching the language is the caller's.
//
// When g_language is not in the table no row is the current one: nothing is
// selected, and every row can be chosen.
#pragma once

#include "dialogs/dlgchoose_qd.h"
#include "frame/language_texts.h"

#include <string>

namespace dialogs {

class DLGSPRACHE : public DLGCHOOSE_QD {
public:
    // The dialog, filled and placed; SHOW() runs it modally, and RESULT()
    // is then 1 for a new language, else 0.
    explicit DLGSPRACHE(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGSPRACHE"; }

    // The code of the selected row; read it after a RESULT() of 1.
    std::string CSPRACHE() const;

    // The caption, button captions and descriptions of the current language.
    void SPRACHE();
    // Fills the list from g_languages and selects the current language.
    void EINTRAGSPRACHEN();

    // The buttons.
    void CHOOSEWEITER();
    void CHOOSEABBRECHEN();
    void CHOOSEHILFE();

    // A double click in the list accepts.
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    void CLOSE(gui::EVENT& event) override;

    // The row of g_languages that holds g_language, from 1; 0 for none.
    int currentIndex() const { return m_currentIndex; }

private:
    int m_currentIndex = 0;
    frame::NumberedTexts m_texts;
};

} // namespace dialogs
