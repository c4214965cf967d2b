// DLGURHEBER: the about box. It shows the product's name and version, the
// information list (directories, versions, operating system, memory and the
// geodetic library's notice, see about_text.h) and the maker's contact text,
// and sits centred on the screen. Its buttons open the maker's web page in
// the browser (through the shell) and a new e-mail to the maker in the mail
// program, and close it. Everything is filled once, when it is made.
#pragma once

#include "dialogs/dlgurheber_qd.h"
#include "frame/language_texts.h"

#include <string>

namespace dialogs {

// The maker's mail address, at its web site's domain (frame::kWebSite).
inline constexpr const char* kMakerMail = "info@tessaric.invalid";

class DLGURHEBER : public DLGURHEBER_QD {
public:
    // The box, filled and placed; SHOW() runs it modally.
    explicit DLGURHEBER(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGURHEBER"; }

    // The caption and the controls' texts of the current language.
    void SPRACHE();

    // The buttons.
    void URHEBERINTERNET();
    void URHEBEREMAIL();
    void URHEBEROK();

    void CLOSE(gui::EVENT& event) override;

private:
    frame::NumberedTexts m_texts;
};

} // namespace dialogs
