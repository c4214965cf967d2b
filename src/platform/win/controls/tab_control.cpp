// The tab control class: its tabs live in the strip (a QTabBar inside the
// control's widget), each with the program's value as the tab's data, so
// they go with the window whatever way it goes.
#include "win/controls/tab_control.h"

#include "win/controls/control_painting.h"
#include "win/controls/control_support.h"
#include "win/core/notify_header.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/system/system_colors.h"
#include "win/window/class_registry.h"
#include "win/window/dialog_items.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_tree.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <algorithm>
#include <cstring>
#include <string>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font.
constexpr int kTabFontOffset = 0;

class TabControlWidget : public WinWidget {
public:
    TabControlWidget()
        : m_strip(new QTabBar(this)) // owned by this widget
    {
        setFocusPolicy(Qt::NoFocus);
        m_strip->setFocusPolicy(Qt::NoFocus);
        m_strip->setExpanding(false);
        m_strip->setDrawBase(false);
        m_strip->setUsesScrollButtons(true);
        m_strip->installEventFilter(this);
        m_strip->setFont(qFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    }

    QTabBar& strip() { return *m_strip; }

    // While it lives, selection changes are the program's own.
    class Quiet {
    public:
        explicit Quiet(TabControlWidget& widget)
            : m_widget(widget)
            , m_was(widget.m_quiet)
        {
            m_widget.m_quiet = true;
        }
        ~Quiet() { m_widget.m_quiet = m_was; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        TabControlWidget& m_widget;
        bool m_was;
    };

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        WinWidget::resizeEvent(event);
        m_strip->setGeometry(0, 0, width(), kTabStripHeight);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_strip)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && !m_quiet)
                userSelects(m_strip->tabAt(mouse->position().toPoint()));
            return true;
        }
        case QEvent::Wheel:
        case QEvent::KeyPress:
            // Only a click selects, so that every change is told.
            return true;
        default:
            return false;
        }
    }

private:
    // A click on tab `index`: asks the parent, selects, tells the parent.
    void userSelects(int index)
    {
        const HWND hwnd = handleOf(this);
        if (!hwnd || index < 0 || index == m_strip->currentIndex())
            return;
        if (tell(hwnd, TCN_SELCHANGING) != 0 || !IsWindow(hwnd))
            return;
        {
            const Quiet quiet(*this);
            m_strip->setCurrentIndex(index);
        }
        tell(hwnd, TCN_SELCHANGE);
    }

    static LRESULT tell(HWND hwnd, UINT code)
    {
        NMHDR header;
        header.hwndFrom = hwnd;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
        header.code = code;
        // A parent that destroys the control meanwhile leaves the widget to
        // Qt until the click is delivered.
        return sendForQtEvent(notifyTarget(hwnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))
            .result;
    }

    QTabBar* m_strip;
    bool m_quiet = false;
};

TabControlWidget* tabsOf(HWND hwnd)
{
    return dynamic_cast<TabControlWidget*>(widgetOf(hwnd));
}

bool validIndex(const QTabBar& strip, WPARAM index)
{
    return index < static_cast<WPARAM>(strip.count());
}

// The display area of a window rectangle, or back.
RECT adjusted(RECT rect, bool toWindow)
{
    if (toWindow)
        return {rect.left - kTabFrameWidth, rect.top - kTabStripHeight - kTabFrameWidth,
            rect.right + kTabFrameWidth, rect.bottom + kTabFrameWidth};
    RECT display{rect.left + kTabFrameWidth, rect.top + kTabStripHeight + kTabFrameWidth,
        rect.right - kTabFrameWidth, rect.bottom - kTabFrameWidth};
    // Too small for the strip and the frame: no size, never a negative one.
    display.right = std::max(display.right, display.left);
    display.bottom = std::max(display.bottom, display.top);
    return display;
}

void paintTabs(HWND hwnd, HDC hdc)
{
    const RECT client = clientOf(hwnd);
    fillWithSysColor(hdc, client, COLOR_BTNFACE);
    const RECT frame{client.left, client.top + kTabStripHeight, client.right, client.bottom};
    if (frame.right - frame.left >= 2 * kTabFrameWidth && frame.bottom - frame.top >= 2 * kTabFrameWidth)
        drawRaisedEdge(hdc, frame);
}

constexpr PaintedControl kPaintedTabs{kTabFontOffset, &paintTabs};

LRESULT insertItem(TabControlWidget& widget, WPARAM index, const TCITEMA* item)
{
    if (!item)
        return -1;
    QTabBar& strip = widget.strip();
    const TabControlWidget::Quiet quiet(widget);
    const int at = std::min(static_cast<int>(std::min<WPARAM>(index, 0x7FFFFFFF)), strip.count());
    const QString text
        = (item->mask & TCIF_TEXT) && item->pszText ? QString::fromUtf8(item->pszText) : QString();
    const int made = strip.insertTab(at, text);
    strip.setTabData(made, qlonglong{(item->mask & TCIF_PARAM) ? item->lParam : 0});
    return made;
}

LRESULT getItem(QTabBar& strip, WPARAM index, TCITEMA* item)
{
    if (!item || !validIndex(strip, index))
        return FALSE;
    const int at = static_cast<int>(index);
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const std::string text = strip.tabText(at).toStdString();
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, text.data(), length);
        item->pszText[length] = '\0';
    }
    if (item->mask & TCIF_PARAM)
        item->lParam = static_cast<LPARAM>(strip.tabData(at).toLongLong());
    return TRUE;
}

LRESULT deleteItem(TabControlWidget& widget, WPARAM index)
{
    QTabBar& strip = widget.strip();
    if (!validIndex(strip, index))
        return FALSE;
    const TabControlWidget::Quiet quiet(widget);
    strip.removeTab(static_cast<int>(index));
    return TRUE;
}

LRESULT setCurrent(TabControlWidget& widget, WPARAM index)
{
    QTabBar& strip = widget.strip();
    if (!validIndex(strip, index))
        return -1;
    const int before = strip.currentIndex();
    const TabControlWidget::Quiet quiet(widget);
    strip.setCurrentIndex(static_cast<int>(index));
    return before;
}

LRESULT itemRect(QTabBar& strip, WPARAM index, RECT* rect)
{
    if (!rect || !validIndex(strip, index))
        return FALSE;
    const QRect tab = strip.tabRect(static_cast<int>(index)).translated(strip.pos());
    *rect = {tab.left(), tab.top(), tab.left() + tab.width(), tab.top() + tab.height()};
    return TRUE;
}

LRESULT tabControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabControlWidget* widget = tabsOf(hwnd);
    switch (message) {
    case TCM_GETITEMCOUNT:
        return widget ? widget->strip().count() : 0;
    case TCM_GETITEMA:
        return widget ? getItem(widget->strip(), wParam, reinterpret_cast<TCITEMA*>(lParam)) : FALSE;
    case TCM_INSERTITEMA:
        return widget ? insertItem(*widget, wParam, reinterpret_cast<const TCITEMA*>(lParam)) : -1;
    case TCM_DELETEITEM:
        return widget ? deleteItem(*widget, wParam) : FALSE;
    case TCM_DELETEALLITEMS:
        while (widget && widget->strip().count() > 0)
            deleteItem(*widget, 0);
        return TRUE;
    case TCM_GETITEMRECT:
        return widget ? itemRect(widget->strip(), wParam, reinterpret_cast<RECT*>(lParam)) : FALSE;
    case TCM_GETCURSEL:
        return widget ? widget->strip().currentIndex() : -1;
    case TCM_SETCURSEL:
        return widget ? setCurrent(*widget, wParam) : -1;
    case TCM_ADJUSTRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam))
            *rect = adjusted(*rect, wParam != FALSE);
        return 0;
    case WM_SETFONT: {
        const LRESULT answer = paintedControlProcedure(kPaintedTabs, hwnd, message, wParam, lParam);
        if (widget)
            widget->strip().setFont(qFontOf(controlFont(hwnd, kTabFontOffset)));
        return answer;
    }
    default:
        return paintedControlProcedure(kPaintedTabs, hwnd, message, wParam, lParam);
    }
}

} // namespace

void addTabControlClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    // It holds the program's pages as children, so it has a surface of its
    // own (no CS_PARENTDC); a new size moves the frame: all repaints.
    wndClass.style = CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = &tabControlProcedure;
    wndClass.cbWndExtra = sizeof(LONG_PTR);
    wndClass.lpszClassName = WC_TABCONTROLA;
    const auto made
        = registry.add(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<TabControlWidget>(); });
    if (made)
        made->system = true;
}

} // namespace win::detail
