// The toolbar class: a QToolBar whose buttons are QActions. The layer's
// button table is the truth (ids, states, images); each change is handed to
// the action at once, and a click is first turned back to the table's state.
#include "win/controls/toolbar.h"

#include "win/controls/control_support.h"
#include "win/controls/standard_images.h"
#include "win/gdi/objects/qt_images.h"
#include "win/message/post_message.h"
#include "win/window/class_registry.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "win/window/window_tree.h"

#include <QAction>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace win::detail {

namespace {

// Frame around a button's image, and room above and below the buttons.
constexpr int kButtonFrameWidth = 7;
constexpr int kButtonFrameHeight = 6;
constexpr int kBarMargin = 3;

class ToolbarWidget : public QToolBar {
public:
    struct Button {
        TBBUTTON info;
        QAction* action = nullptr; // owned by the tool bar
    };

    ToolbarWidget()
    {
        setMovable(false);
        setFloatable(false);
        setFocusPolicy(Qt::NoFocus);
        setContentsMargins(0, 0, 0, 0);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setIconSize(m_bitmapSize);
    }

    int count() const { return static_cast<int>(m_buttons.size()); }
    const Button* at(std::size_t index) const
    {
        return index < m_buttons.size() ? &m_buttons[index] : nullptr;
    }

    int indexOf(int id) const
    {
        const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
            [id](const Button& each) { return each.info.idCommand == id; });
        return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
    }

    void insert(std::size_t index, const TBBUTTON& info)
    {
        index = std::min(index, m_buttons.size());
        QAction* before = index < m_buttons.size() ? m_buttons[index].action : nullptr;
        auto* action = new QAction(this); // owned by the tool bar
        action->setSeparator((info.fsStyle & TBSTYLE_SEP) != 0);
        action->setCheckable(true);
        m_buttons.insert(m_buttons.begin() + static_cast<std::ptrdiff_t>(index), {info, action});
        QObject::connect(action, &QAction::triggered, this, [this, action] { clicked(action); });
        insertAction(before, action);
        show(m_buttons[index]);
    }

    bool remove(std::size_t index)
    {
        if (index >= m_buttons.size())
            return false;
        QAction* action = m_buttons[index].action;
        m_buttons.erase(m_buttons.begin() + static_cast<std::ptrdiff_t>(index));
        removeAction(action);
        action->deleteLater();
        return true;
    }

    // The state of the button with that id; false when there is none.
    bool setState(int id, BYTE state)
    {
        const int index = indexOf(id);
        if (index < 0)
            return false;
        Button& button = m_buttons[static_cast<std::size_t>(index)];
        button.info.fsState = state;
        show(button);
        return true;
    }

    // Appends the images of the picture, cut at the bitmap size from the
    // left; at most `wanted` of them (0: as many as fit). The first one's
    // index, or -1 when none fits.
    int addImages(const QImage& picture, int wanted)
    {
        const int width = m_bitmapSize.width();
        int fitting = width > 0 ? picture.width() / width : 0;
        if (wanted > 0)
            fitting = std::min(fitting, wanted);
        if (fitting <= 0 || picture.height() <= 0)
            return -1;
        const int first = static_cast<int>(m_images.size());
        for (int i = 0; i < fitting; ++i)
            m_images.push_back(picture.copy(i * width, 0, width, m_bitmapSize.height()));
        for (Button& button : m_buttons)
            show(button);
        return first;
    }

    void setBitmapSize(QSize size)
    {
        m_bitmapSize = size;
        setIconSize(size);
        sizeButtons();
    }

    void setButtonSize(QSize size)
    {
        m_buttonSize = size;
        sizeButtons();
    }

    QSize buttonSize() const
    {
        if (m_buttonSize.isValid())
            return m_buttonSize;
        return m_bitmapSize + QSize(kButtonFrameWidth, kButtonFrameHeight);
    }

    int barHeight() const { return buttonSize().height() + 2 * kBarMargin; }

    // Takes TBSTYLE_FLAT from the window's style anew.
    void sizeButtons()
    {
        for (const Button& button : m_buttons)
            sizeButton(button);
    }

    RECT itemRect(std::size_t index)
    {
        if (layout())
            layout()->activate();
        const QWidget* widget = index < m_buttons.size() ? widgetForAction(m_buttons[index].action) : nullptr;
        if (!widget)
            return {};
        const QRect place = widget->geometry();
        return {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
    }

private:
    QIcon iconOf(int image) const
    {
        if (image < 0 || image >= static_cast<int>(m_images.size()))
            return {};
        return QIcon(QPixmap::fromImage(m_images[static_cast<std::size_t>(image)]));
    }

    // Hands the table's state of the button to its action.
    void show(const Button& button)
    {
        const QSignalBlocker quiet(button.action);
        const BYTE state = button.info.fsState;
        button.action->setChecked((state & (TBSTATE_CHECKED | TBSTATE_PRESSED)) != 0);
        button.action->setEnabled((state & TBSTATE_ENABLED) != 0);
        if (!button.action->isSeparator())
            button.action->setIcon(iconOf(button.info.iBitmap));
        sizeButton(button);
    }

    void sizeButton(const Button& button)
    {
        auto* tool = qobject_cast<QToolButton*>(widgetForAction(button.action));
        if (!tool)
            return;
        const HWND hwnd = handleOf(this);
        tool->setFixedSize(buttonSize());
        tool->setAutoRaise(hwnd && (styleOf(hwnd) & TBSTYLE_FLAT));
        tool->setFocusPolicy(Qt::NoFocus);
    }

    void clicked(QAction* action)
    {
        const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
            [action](const Button& each) { return each.action == action; });
        if (found == m_buttons.end())
            return;
        // Qt toggled the action; the table decides what it shows.
        if (found->info.fsStyle & TBSTYLE_CHECK)
            found->info.fsState ^= TBSTATE_CHECKED;
        show(*found);
        const HWND hwnd = handleOf(this);
        if (hwnd && (found->info.fsState & TBSTATE_ENABLED)) {
            const auto id = static_cast<WORD>(found->info.idCommand);
            PostMessageA(notifyTarget(hwnd), WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(hwnd));
        }
    }

    std::vector<Button> m_buttons;
    std::vector<QImage> m_images;
    QSize m_bitmapSize{16, 15};
    QSize m_buttonSize; // invalid: from the bitmap size
};

ToolbarWidget* toolbarOf(HWND hwnd)
{
    return dynamic_cast<ToolbarWidget*>(widgetOf(hwnd));
}

// Full width at the top of the parent's client area.
void placeAtTop(HWND hwnd, const ToolbarWidget& bar)
{
    const HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    RECT area;
    GetClientRect(parent, &area);
    const int height = bar.barHeight();
    RECT now;
    GetWindowRect(hwnd, &now);
    POINT topLeft{now.left, now.top};
    ScreenToClient(parent, &topLeft);
    if (topLeft.x != 0 || topLeft.y != 0 || now.right - now.left != area.right
        || now.bottom - now.top != height)
        MoveWindow(hwnd, 0, 0, area.right, height, TRUE);
}

BYTE withBit(BYTE state, BYTE bit, bool on)
{
    return on ? static_cast<BYTE>(state | bit) : static_cast<BYTE>(state & ~bit);
}

LRESULT switchState(ToolbarWidget& bar, WPARAM id, BYTE bit, bool on)
{
    const int index = bar.indexOf(static_cast<int>(id));
    if (index < 0)
        return FALSE;
    const BYTE state = bar.at(static_cast<std::size_t>(index))->info.fsState;
    return bar.setState(static_cast<int>(id), withBit(state, bit, on)) ? TRUE : FALSE;
}

LRESULT stateBit(const ToolbarWidget& bar, WPARAM id, BYTE bit)
{
    const int index = bar.indexOf(static_cast<int>(id));
    if (index < 0)
        return -1;
    return (bar.at(static_cast<std::size_t>(index))->info.fsState & bit) ? TRUE : FALSE;
}

LRESULT addBitmap(ToolbarWidget& bar, WPARAM count, const TBADDBITMAP* source)
{
    if (!source)
        return -1;
    if (source->hInst == HINST_COMMCTRL) {
        if (source->nID != IDB_STD_SMALL_COLOR)
            return -1;
        return bar.addImages(standardImageStrip(), kStandardImageCount);
    }
    if (source->hInst)
        return -1;
    const QImage picture = imageFromBitmap(reinterpret_cast<HBITMAP>(source->nID));
    return picture.isNull() ? -1 : bar.addImages(picture, static_cast<int>(count));
}

LRESULT addButtons(ToolbarWidget& bar, WPARAM count, const TBBUTTON* buttons)
{
    if (!buttons)
        return FALSE;
    for (WPARAM i = 0; i < count; ++i)
        bar.insert(static_cast<std::size_t>(bar.count()), buttons[i]);
    return TRUE;
}

QSize sizeOf(LPARAM lParam)
{
    return {LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))};
}

LRESULT toolbarMessage(HWND hwnd, ToolbarWidget& bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool on = LOWORD(static_cast<DWORD>(lParam)) != 0;
    switch (message) {
    case TB_ENABLEBUTTON:
        return switchState(bar, wParam, TBSTATE_ENABLED, on);
    case TB_CHECKBUTTON:
        return switchState(bar, wParam, TBSTATE_CHECKED, on);
    case TB_PRESSBUTTON:
        return switchState(bar, wParam, TBSTATE_PRESSED, on);
    case TB_ISBUTTONENABLED:
        return stateBit(bar, wParam, TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED:
        return stateBit(bar, wParam, TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED:
        return stateBit(bar, wParam, TBSTATE_PRESSED);
    case TB_SETSTATE:
        return bar.setState(static_cast<int>(wParam), static_cast<BYTE>(lParam)) ? TRUE : FALSE;
    case TB_GETSTATE: {
        const int index = bar.indexOf(static_cast<int>(wParam));
        return index < 0 ? -1 : bar.at(static_cast<std::size_t>(index))->info.fsState;
    }
    case TB_ADDBITMAP:
        return addBitmap(bar, wParam, reinterpret_cast<const TBADDBITMAP*>(lParam));
    case TB_ADDBUTTONSA:
        return addButtons(bar, wParam, reinterpret_cast<const TBBUTTON*>(lParam));
    case TB_INSERTBUTTONA: {
        const auto* button = reinterpret_cast<const TBBUTTON*>(lParam);
        if (!button)
            return FALSE;
        bar.insert(static_cast<std::size_t>(wParam), *button);
        return TRUE;
    }
    case TB_DELETEBUTTON:
        return bar.remove(static_cast<std::size_t>(wParam)) ? TRUE : FALSE;
    case TB_GETBUTTON: {
        const auto* button = bar.at(static_cast<std::size_t>(wParam));
        auto* out = reinterpret_cast<TBBUTTON*>(lParam);
        if (!button || !out)
            return FALSE;
        *out = button->info;
        return TRUE;
    }
    case TB_BUTTONCOUNT:
        return bar.count();
    case TB_COMMANDTOINDEX:
        return bar.indexOf(static_cast<int>(wParam));
    case TB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || wParam >= static_cast<WPARAM>(bar.count()))
            return FALSE;
        *rect = bar.itemRect(static_cast<std::size_t>(wParam));
        return TRUE;
    }
    case TB_BUTTONSTRUCTSIZE:
        return 0;
    case TB_SETBUTTONSIZE:
        bar.setButtonSize(sizeOf(lParam));
        placeAtTop(hwnd, bar);
        return TRUE;
    case TB_SETBITMAPSIZE:
        bar.setBitmapSize(sizeOf(lParam));
        placeAtTop(hwnd, bar);
        return TRUE;
    case TB_GETBUTTONSIZE: {
        const QSize size = bar.buttonSize();
        return static_cast<LRESULT>(
            MAKELONG(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
    }
    case WM_CREATE:
    case WM_SIZE:
        placeAtTop(hwnd, bar);
        return 0;
    case TB_AUTOSIZE:
        bar.sizeButtons();
        placeAtTop(hwnd, bar);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT toolbarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ToolbarWidget* bar = toolbarOf(hwnd))
        return toolbarMessage(hwnd, *bar, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

void addToolbarClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &toolbarProcedure;
    wndClass.lpszClassName = TOOLBARCLASSNAMEA;
    const auto made
        = registry.add(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<ToolbarWidget>(); });
    if (made)
        made->system = true;
}

} // namespace win::detail
