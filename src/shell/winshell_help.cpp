// The shell's Help menu: the help display, made for the help file of the
// program's language (SPRACHE), at the program's topic, its contents or its
// index.
#include "gui/windows/help_display.h"
#include "shell/winshell.h"

namespace frame {

namespace {

// The topic of the program's main task, found by its associative keyword.
constexpr const char* kProgramKeyword = "a_polyeinfuegen";
// The names by which the help display shows the contents and the index.
constexpr const char* kContents = "HelpContents";
constexpr const char* kIndex = "HelpIndex";

} // namespace

void WINSHELL::HILTESSARIC()
{
    showHelp(kProgramKeyword, gui::ALINK);
}

void WINSHELL::HILHANDBUCHINDEX()
{
    showHelp(kContents, gui::HelpLookup::Page);
}

void WINSHELL::HILSCHLAGWORT()
{
    showHelp(kIndex, gui::HelpLookup::Page);
}

void WINSHELL::showHelp(std::string_view topic, gui::HelpLookup lookup)
{
    // There is always a display between the construction and the close.
    if (gui::HELPDISPLAY* help = HELPDISPLAY())
        help->SHOW(topic, lookup);
}

} // namespace frame
