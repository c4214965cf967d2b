// A window's description and switch live in a small object owned by its
// widget, which also watches the widget's tooltip events: it tells the
// parent, then lets Qt show the tooltip or swallows the event.
#include "win/controls/tooltips.h"

#include "win/controls/control_support.h"
#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/window/dialog_items.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_tree.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

namespace win {

namespace {

class ToolTip : public QObject {
public:
    explicit ToolTip(QWidget* widget)
        : QObject(widget)
        , m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    void setText(LPCSTR text)
    {
        m_text = text ? text : "";
        update();
    }
    void setShown(bool shown)
    {
        m_shown = shown;
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget || event->type() != QEvent::ToolTip || m_text.empty())
            return false;
        const HWND hwnd = handleOf(m_widget);
        if (hwnd)
            notifyShow(hwnd);
        // The parent may have destroyed the window, or changed the tooltip.
        if (!m_widget || !IsWindow(hwnd) || !m_shown || m_text.empty()) {
            event->accept();
            return true;
        }
        return false; // Qt shows the widget's tooltip.
    }

private:
    // Qt shows what the widget holds: the description while switched on.
    void update() { m_widget->setToolTip(m_shown ? QString::fromUtf8(m_text) : QString()); }

    static void notifyShow(HWND hwnd)
    {
        NMHDR header;
        header.hwndFrom = hwnd;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
        header.code = TTN_SHOW;
        sendForQtEvent(
            detail::notifyTarget(hwnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }

    QPointer<QWidget> m_widget;
    std::string m_text;
    bool m_shown = true;
};

ToolTip* toolTipOf(HWND hwnd)
{
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return nullptr;
    // ToolTip has no meta-object of its own, so Qt's findChild cannot tell it.
    for (QObject* child : widget->children()) {
        if (auto* existing = dynamic_cast<ToolTip*>(child))
            return existing;
    }
    return new ToolTip(widget); // the widget owns it
}

} // namespace

BOOL SetToolTipTextA(HWND hwnd, LPCSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    ToolTip* toolTip = toolTipOf(hwnd);
    if (!toolTip)
        return FALSE;
    toolTip->setText(text);
    return TRUE;
}

BOOL EnableToolTipA(HWND hwnd, BOOL show)
{
    if (!detail::checkGuiThread())
        return FALSE;
    ToolTip* toolTip = toolTipOf(hwnd);
    if (!toolTip)
        return FALSE;
    toolTip->setShown(show != FALSE);
    return TRUE;
}

} // namespace win
