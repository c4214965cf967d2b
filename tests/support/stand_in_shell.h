// A shell for the tests of what lies below it (the register, the views, the
// printouts, the dialogs): every service does nothing, the printer set-up
// gives `printerSetUpAnswer`, and a test overrides the services it watches.
// It needs the frame's base, which the test programs that include it link.
#pragma once

#include "frame/language_texts.h"
#include "frame/shell_services.h"

#include <string>
#include <string_view>

namespace testsupport {

class StandInShell : public frame::ShellServices {
public:
    void OPENURL(const std::string&) override { }
    void PROFILSICHERN() override { }
    void PROBEENDEN() override { }
    void HILURHEBERHINWEIS() override { }
    void CHECKITEM(std::string_view) override { }
    void UNCHECKITEM(std::string_view) override { }
    void DISABLEALLITEMS() override { }
    void ENABLEALLITEMS() override { }
    const frame::NumberedTexts& texts() const override { return m_texts; }
    bool PRODRUCKEREINSTELLEN(bool) override { return printerSetUpAnswer; }

    bool printerSetUpAnswer = false;

private:
    frame::NumberedTexts m_texts;
};

} // namespace testsupport
