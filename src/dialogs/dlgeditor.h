// DLGEDITOR: the file-tools dialog. It shows the program that shows the
// protocol file (the settings' [Config] TextEditor) and the protocol folder
// (g_dirProto), lets the user type them or choose them in a file and a
// folder dialog, and sits centred over its owner with the focus in the
// program's field.
//
// Accepting judges the two apart, and each that passes takes effect even
// when the other fails: the program is written into the settings at once,
// the folder (with a trailing "/") becomes g_dirProto. An empty program is
// allowed (the protocol is then shown with a default program); an empty
// folder is not. A failure is shown as an error and the dialog stays open
// as the user left it; when both pass it ends. Cancelling changes nothing.
#pragma once

#include "dialogs/dlgeditor_qd.h"
#include "frame/language_texts.h"

namespace dialogs {

class DLGEDITOR : public DLGEDITOR_QD {
public:
    // The dialog, filled and placed; SHOW() runs it modally.
    explicit DLGEDITOR(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGEDITOR"; }

    // The caption and the controls' texts of the current language.
    void SPRACHE();

    // The buttons.
    void EDITWEITER();
    void EDITABBRECHEN();
    void EDITHILFE();
    void BUTSUCHTEXTED();
    void BUTSUCHPROTOPATH();

    void CLOSE(gui::EVENT& event) override;

private:
    frame::NumberedTexts m_texts;
};

} // namespace dialogs
