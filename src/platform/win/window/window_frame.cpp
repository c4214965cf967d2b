#include "win/window/window_frame.h"

#include "win/system/system_metrics.h"
#include "win/window/create_window.h"
#include "win/window/event_bridge.h"
#include "win/window/window_styles.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace win::detail {

namespace {

// The Qt window of a top-level window with a menu strip.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* client)
        : m_client(client)
    { }

    void setStrip(QWidget* bar)
    {
        if (m_strip && m_strip != bar) {
            m_strip->hide();
            m_strip->deleteLater();
        }
        m_strip = bar;
        if (bar) {
            bar->setParent(this);
            bar->show();
        }
        layOut();
    }

    int stripHeight() const { return m_strip ? GetSystemMetrics(SM_CYMENU) : 0; }

    void layOut()
    {
        const int strip = stripHeight();
        if (m_strip)
            m_strip->setGeometry(0, 0, width(), strip);
        if (m_client)
            m_client->setGeometry(0, strip, width(), std::max(0, height() - strip));
    }

protected:
    void resizeEvent(QResizeEvent*) override { layOut(); }

private:
    QPointer<QWidget> m_client;
    QPointer<QWidget> m_strip;
};

FrameWidget* frameOf(const WindowEntry& entry)
{
    return static_cast<FrameWidget*>(entry.frame.data());
}

// The client widget, a Qt window so far, moves into a new frame widget that
// takes over its place, size, flags, caption, icon and state. The
// procedure hears nothing of the move itself.
FrameWidget* makeFrame(WindowEntry& entry)
{
    QWidget* client = entry.widget;
    const HWND hwnd = entry.handle;
    const bool shown = !client->isHidden();
    auto* frame = new FrameWidget(client);
    entry.quiet = true;
    frame->setParent(client->parentWidget(), client->windowFlags());
    frame->setWindowTitle(client->windowTitle());
    frame->setWindowIcon(client->windowIcon());
    frame->setAttribute(Qt::WA_ShowWithoutActivating, client->testAttribute(Qt::WA_ShowWithoutActivating));
    frame->move(client->pos());
    frame->resize(client->size());
    frame->setWindowState(client->windowState());
    client->setParent(frame);
    client->show();
    entry.frame = frame;
    windowTable().alias(hwnd, frame);
    frame->installEventFilter(&eventBridge());
    if (shown)
        frame->show();
    entry.quiet = false;
    return frame;
}

} // namespace

QWidget* outerWidget(const WindowEntry& entry)
{
    return entry.frame ? entry.frame.data() : entry.widget.data();
}

bool setMenuStripWidget(HWND hwnd, QWidget* bar)
{
    WindowEntry* entry = windowTable().find(hwnd);
    if (!entry || (entry->style & WS_CHILD))
        return false;
    FrameWidget* frame = frameOf(*entry);
    if (!frame) {
        if (!bar)
            return true;
        frame = makeFrame(*entry);
    }
    frame->setStrip(bar);
    return true;
}

RECT decorationOf(const WindowEntry& entry)
{
    RECT decoration;
    if (!outerWidget(entry)->isWindow())
        return decoration;
    const bool menuOutside = entry.menu && !entry.frame;
    AdjustWindowRectEx(&decoration, entry.style, menuOutside ? TRUE : FALSE, entry.exStyle);
    return decoration;
}

QPoint clientOffsetInWindow(const WindowEntry& entry)
{
    const RECT decoration = decorationOf(entry);
    const QPoint inFrame = entry.frame ? entry.widget->pos() : QPoint();
    return QPoint(-decoration.left, -decoration.top) + inFrame;
}

void resizeOuter(const WindowEntry& entry, const QSize& size)
{
    outerWidget(entry)->resize(size);
    // A hidden widget hears of its new size only when it is shown.
    if (FrameWidget* frame = frameOf(entry))
        frame->layOut();
}

QPoint clientOrigin(const WindowEntry& entry)
{
    const QWidget* outer = outerWidget(entry);
    if (!outer->isWindow())
        return entry.widget->pos();
    const QPoint frameTopLeft = outer->geometry().topLeft();
    return entry.frame ? frameTopLeft + entry.widget->pos() : frameTopLeft;
}

} // namespace win::detail
