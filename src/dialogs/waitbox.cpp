#include "dialogs/waitbox.h"

#include "dialogs/note_text_layout.h"
#include "gui/windows/window_guard.h"
#include "win/gdi.h"
#include "win/message/sleep.h"
#include "win/message/timers.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr win::UINT_PTR kTimerId = 1;
constexpr win::UINT kTickMilliseconds = 1000;
constexpr int kLabelId = 1230;
constexpr int kPictureId = 2376;
constexpr int kMinimumWrapWidth = 100;
// Between the client area's edges, the text and the picture.
constexpr int kMargin = 10;

} // namespace

WAITBOX::WAITBOX(gui::WINDOW*, std::string_view caption, std::optional<std::string> text, NotePicture picture,
    const WaitBoxSettings& settings)
    : CHILDAPPWINDOW(nullptr)
    , m_wrapWidth(std::max(settings.wrapWidth, kMinimumWrapWidth))
    , m_fixedWidth(settings.fixedWidth)
    , m_pictureRight(settings.pictureRight)
    , m_hideOnClose(settings.hideOnClose)
{
    ENABLEMAXBOX(false);
    ENABLEMINBOX(false);
    m_background = std::make_shared<gui::BRUSH>(gui::COLOR(win::GetSysColor(win::COLOR_WINDOW)));
    setFont(std::make_shared<gui::FONT>(gui::FONTANY, 10, "Arial"));
    takePicture(std::move(picture));

    m_countdown = std::max(settings.countdown, 0);
    if (m_countdown > 0 && !caption.empty())
        m_captionStem = std::string(caption) + " -- ";
    if (m_countdown > 0)
        showCount(m_countdown);
    else
        setCaption(caption);

    m_label = std::make_unique<gui::FIXEDTEXT>(*this, kLabelId, gui::POINT{}, gui::DIMENSION{});
    m_label->setFont(FONT());
    m_label->setBackground(m_background);
    m_label->SETDRAWSTYLE(gui::DRAWSTYLE_PLAINTEXT, true);

    if (text)
        SETTEXT(*text);
    if (m_countdown > 0) {
        win::SetTimer(HANDLE(), kTimerId, kTickMilliseconds, nullptr);
        m_elapsed = 0;
        m_timerRunning = true;
    }
    if (m_hideOnClose && settings.minimumTime > 0 && settings.minimumTime < m_countdown)
        m_minimumTime = settings.minimumTime;
}

WAITBOX::~WAITBOX()
{
    WAITBOX::DESTROY();
}

void WAITBOX::takePicture(NotePicture picture)
{
    if (const int* number = std::get_if<int>(&picture); number && *number > 0)
        m_icon = std::make_shared<gui::ICON>(*number);
    else if (auto* icon = std::get_if<std::unique_ptr<gui::ICON>>(&picture); icon && *icon)
        m_icon = std::move(*icon);
    else if (auto* bitmap = std::get_if<std::unique_ptr<gui::BITMAP>>(&picture); bitmap && *bitmap)
        m_bitmap = std::move(*bitmap);

    setIcon(m_icon ? m_icon : std::make_shared<gui::ICON>(gui::ICONEXCLAMATION));
    gui::CONTROL* control = nullptr;
    if (m_icon) {
        // An icon static keeps the size it is made with: the icon's.
        const gui::DIMENSION iconSize{
            win::GetSystemMetrics(win::SM_CXICON), win::GetSystemMetrics(win::SM_CYICON)};
        m_iconControl = std::make_unique<gui::FIXEDICON>(*this, kPictureId, gui::POINT{}, iconSize);
        m_iconControl->setIcon(m_icon->handle());
        control = m_iconControl.get();
    } else if (m_bitmap) {
        m_bitmapControl
            = std::make_unique<gui::FIXEDBITMAP>(*this, kPictureId, gui::POINT{}, gui::DIMENSION{});
        m_bitmapControl->SETBITMAP(m_bitmap);
        control = m_bitmapControl.get();
    }
    if (!control)
        return;
    control->setBackground(m_background);
    const gui::DIMENSION size = control->SIZE();
    m_pictureWidth = size.width;
    m_pictureHeight = size.height;
}

const gui::CONTROL* WAITBOX::pictureControl() const
{
    if (m_iconControl)
        return m_iconControl.get();
    return m_bitmapControl.get();
}

void WAITBOX::showCount(int seconds)
{
    m_shownSeconds = seconds;
    setCaption(m_captionStem + std::to_string(seconds));
}

void WAITBOX::setTitle(std::string_view caption)
{
    if (m_countdown <= 0) {
        setCaption(caption);
        return;
    }
    m_captionStem = caption.empty() ? std::string() : std::string(caption) + " -- ";
    showCount(m_shownSeconds);
}

void WAITBOX::SETTEXT(std::string_view text)
{
    if (!HANDLE() || !m_label)
        return;
    const std::string kept(text);
    if (m_hideOnClose && m_minimumTime > 0 && m_elapsed < m_minimumTime) {
        // The ticks and the user go on while the shown text has its time.
        const gui::WindowGuard<WAITBOX> self(*this);
        win::Sleep(static_cast<win::DWORD>(m_minimumTime - std::max(m_elapsed, 1)) * kTickMilliseconds);
        if (!self || !HANDLE())
            return;
    }
    const auto widthOf = [this](std::string_view line) { return static_cast<int>(SIZETEXT(line).width); };
    const std::vector<std::string> lines = layOutNoteText(kept, m_wrapWidth, widthOf);

    const int lineHeight = SIZETEXT(lines.front()).height;
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, widthOf(line));

    const bool picture = pictureControl() != nullptr;
    const int areaWidth = m_fixedWidth ? m_wrapWidth : textWidth;
    const int clientWidth = areaWidth + 2 * kMargin + (picture ? m_pictureWidth + kMargin : 0);
    int clientHeight = textHeight + 2 * kMargin;
    // A picture taller than the text: the text stands in its middle.
    int offset = 0;
    if (picture && m_pictureHeight > clientHeight) {
        offset = (m_pictureHeight - clientHeight) / 2;
        clientHeight = m_pictureHeight;
    }
    const gui::DIMENSION outer = WINDOWAREA().size;
    const gui::DIMENSION client = CANVASAREA().size;
    setSize({clientWidth + outer.width - client.width, clientHeight + outer.height - client.height});

    std::string shown;
    for (const std::string& line : lines)
        shown += line + "\n";
    m_label->setCaption(shown);
    placeControls(textWidth, textHeight, areaWidth, offset);
}

void WAITBOX::placeControls(int textWidth, int textHeight, int areaWidth, int offset)
{
    const gui::CONTROL* picture = pictureControl();
    const int textLeft = kMargin + (picture && !m_pictureRight ? m_pictureWidth + kMargin : 0);
    m_label->setSize({textWidth, textHeight});
    m_label->setOrigin({textLeft, kMargin + offset});
    win::ShowWindow(m_label->HANDLE(), win::SW_SHOWNA);
    if (!picture)
        return;
    // Centred on the text block, whichever way y counts.
    gui::CONTROL& control = m_iconControl ? static_cast<gui::CONTROL&>(*m_iconControl) : *m_bitmapControl;
    control.setOrigin({kMargin + (m_pictureRight ? areaWidth + kMargin : 0),
        kMargin + offset + textHeight / 2 - m_pictureHeight / 2});
    win::ShowWindow(control.HANDLE(), win::SW_SHOWNA);
}

void WAITBOX::RESETTIMER()
{
    m_elapsed = -1;
    if (m_countdown > 0)
        showCount(m_countdown);
}

int WAITBOX::TIMER() const
{
    return std::max(m_countdown - m_elapsed, 0);
}

win::LRESULT WAITBOX::DISPATCH(gui::EVENT& event)
{
    if (event.HWND() == HANDLE() && event.MESSAGE() == win::WM_ERASEBKGND && m_background) {
        win::RECT client;
        win::GetClientRect(HANDLE(), &client);
        win::FillRect(reinterpret_cast<win::HDC>(event.WPARAM()), &client, m_background->HANDLE());
        return win::TRUE;
    }
    const win::LRESULT result = CHILDAPPWINDOW::DISPATCH(event);
    if (event.MESSAGE() == win::WM_TIMER && event.WPARAM() == kTimerId && m_countdown > 0) {
        ++m_elapsed;
        // Posted: the close runs from the message loop, never inside a tick.
        if (m_elapsed >= m_countdown)
            ENDWINDOW();
        else
            showCount(m_countdown - m_elapsed);
    }
    return result;
}

bool WAITBOX::QUERYCLOSE(gui::EVENT&)
{
    if (!m_hideOnClose)
        return true;
    HIDE();
    return false;
}

void WAITBOX::SHOW(int)
{
    CHILDAPPWINDOW::SHOW(gui::SHOWCENTERED);
    win::ProcessPendingEvents();
}

void WAITBOX::DESTROY()
{
    m_iconControl.reset();
    m_icon.reset();
    m_bitmapControl.reset();
    m_bitmap.reset();
    m_label.reset();
    if (m_timerRunning && HANDLE())
        win::KillTimer(HANDLE(), kTimerId);
    m_timerRunning = false;
    CHILDAPPWINDOW::DESTROY();
}

} // namespace dialogs
