#include "dialogs/dlgmsg.h"

#include "dialogs/note_bitmaps.h"
#include "frame/funclib/string_functions.h"
#include "frame/globals.h"
#include "win/window/window_geometry.h"

#include <memory>

namespace dialogs {

DLGMSG* g_msg = nullptr;

namespace {

// The boxes stack from here downwards, at the top-left corner of the screen.
constexpr int kStackLeft = 10;
constexpr int kStackTop = 10;

// Shows the box at the stack's place `top`, at the top of the others and
// without activating it; gives the place below it.
int placeInStack(WAITBOX& box, int top)
{
    win::SetWindowPos(box.HANDLE(), win::HWND_TOP, kStackLeft, top, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    return top + box.SIZE().height;
}

} // namespace

WaitBoxSettings DLGMSG::boxSettings()
{
    WaitBoxSettings settings;
    settings.countdown = 15;
    settings.wrapWidth = 300;
    settings.fixedWidth = true;
    settings.pictureRight = true;
    settings.hideOnClose = true;
    return settings;
}

DLGMSG::DLGMSG()
{
    SPRACHE();
    std::unique_ptr<gui::BITMAP> pictures[kKinds]
        = {std::make_unique<BMPFEHLER>(), std::make_unique<BMPERFOLG>(), std::make_unique<BMPHINWEIS>()};
    for (int kind = kError; kind < kKinds; ++kind) {
        WAITBOX& box = gui::makeOwnedByWindow<WAITBOX>(nullptr, m_texts.text(kind + 1), std::nullopt,
            NotePicture(std::move(pictures[kind])), boxSettings());
        m_boxes[kind].window = gui::WindowGuard<WAITBOX>(box);
    }
}

DLGMSG::~DLGMSG()
{
    DESTROY();
}

void DLGMSG::DESTROY()
{
    for (Box& box : m_boxes) {
        if (WAITBOX* window = box.window.get())
            window->DESTROY();
        box.window.reset();
    }
    m_texts = frame::NumberedTexts();
    if (g_msg == this)
        g_msg = nullptr;
}

void DLGMSG::SPRACHE()
{
    m_texts = frame::GETSPRACHFILETEXT("DLGMSG");
    m_textLanguage = frame::g_language;
    for (int kind = kError; kind < kKinds; ++kind) {
        if (WAITBOX* window = m_boxes[kind].window.get())
            window->setTitle(m_texts.text(kind + 1));
    }
}

void DLGMSG::MELDUNGFEHLER(std::string_view text, std::optional<std::string> sound, bool always)
{
    if (!always && m_errorShown)
        return;
    show(kError, text, sound.value_or("SystemHand"));
    m_errorShown = true;
}

void DLGMSG::MELDUNGERFOLG(std::string_view text, std::optional<std::string> sound)
{
    show(kSuccess, text, sound.value_or("SystemAsterisk"));
}

void DLGMSG::MELDUNGHINWEIS(std::string_view text, std::optional<std::string> sound)
{
    show(kNotice, text, sound.value_or("SystemExclamation"));
}

void DLGMSG::show(Kind kind, std::string_view text, const std::string& sound)
{
    if (frame::g_language != m_textLanguage)
        SPRACHE();
    Box& own = m_boxes[kind];
    if (WAITBOX* window = own.window.get()) {
        // A box that shows this text already keeps its layout.
        if (!window->ISVISIBLE() || text != own.lastText) {
            window->setTextValue(text);
            own.lastText = text;
        }
        window->RESETTIMER();
        int top = placeInStack(*window, kStackTop);
        // The other visible boxes close up below it; hidden ones stay so.
        for (const Kind other : {kSuccess, kNotice, kError}) {
            WAITBOX* below = m_boxes[other].window.get();
            if (other != kind && below && below->ISVISIBLE())
                top = placeInStack(*below, top);
        }
    }
    frame::TON(sound);
}

void DLGMSG::hide(Kind kind)
{
    if (WAITBOX* window = m_boxes[kind].window.get())
        window->HIDE();
}

void DLGMSG::HIDEFEHLER()
{
    hide(kError);
}

void DLGMSG::HIDEERFOLG()
{
    hide(kSuccess);
}

void DLGMSG::HIDEHINWEIS()
{
    hide(kNotice);
}

std::string DLGMSG::GETFEHLER() const
{
    return m_boxes[kError].lastText;
}

bool DLGMSG::STATUSFEHLER(std::optional<bool> set)
{
    if (set)
        m_errorShown = *set;
    return m_errorShown;
}

} // namespace dialogs
