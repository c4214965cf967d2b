// The shell's Web menu and the opening of addresses for every window of the
// program: the maker's pages in the program's language.
#include "shell/winshell.h"
#include "win/shell/shell_execute.h"
#include "win/window/window_state.h"

namespace frame {

void WINSHELL::WWWONLINEINFO()
{
    OPENURL(webPage("p_tsqa_d.htm", "p_tsqa_e.htm"));
}

void WINSHELL::WWWFAQ()
{
    OPENURL(webPage("s_faq_d.htm#tessaric", "s_faq_e.htm#tessaric"));
}

void WINSHELL::WWWREFERENZ1()
{
    OPENURL(webPage("t_1512_d.htm", "t_1512_e.htm"));
}

void WINSHELL::WWWHISTORIE()
{
    OPENURL(webPage("pdf/hist_tsq_d.pdf", "pdf/hist_tsq_e.pdf"));
}

void WINSHELL::OPENURL(const std::string& address)
{
    const std::string url = address.empty() ? webPage("home.de.htm", "home.en.htm") : address;
    // The answer is not looked at: an address that no program opens is not
    // reported.
    win::ShellExecuteA(HANDLE(), "open", url.c_str(), nullptr, nullptr, win::SW_SHOWNORMAL);
}

} // namespace frame
