#include "gui/dialogs/boxes.h"

#include "win/dialogs/message_box.h"

namespace gui {

InfoBox::InfoBox(win::HWND owner, std::string caption, std::string text)
    : m_owner(owner)
    , m_caption(std::move(caption))
    , m_text(std::move(text))
{ }

int InfoBox::Show()
{
    return win::MessageBoxA(m_owner, m_text.c_str(), m_caption.c_str(), win::MB_OK | win::MB_ICONINFORMATION);
}

ErrorBox::ErrorBox(win::HWND owner, std::string caption, std::string text)
    : m_owner(owner)
    , m_caption(std::move(caption))
    , m_text(std::move(text))
{ }

int ErrorBox::Show()
{
    return win::MessageBoxA(m_owner, m_text.c_str(), m_caption.c_str(), win::MB_OK | win::MB_ICONERROR);
}

TEXTBOX::TEXTBOX(win::HWND owner, std::string caption, std::string text, win::UINT type)
    : m_owner(owner)
    , m_caption(std::move(caption))
    , m_text(std::move(text))
    , m_type(type)
{ }

int TEXTBOX::Show()
{
    if (BEEP)
        win::MessageBeep(m_type & win::MB_ICONMASK);
    return win::MessageBoxA(m_owner, m_text.c_str(), m_caption.c_str(), m_type);
}

} // namespace gui
