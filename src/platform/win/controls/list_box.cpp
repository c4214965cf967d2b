// The "ListBox" class: a QListWidget whose items keep their value in a role
// of their own. What the program does through messages is quiet; what the
// user does is told to the parent (LBS_NOTIFY).
#include "win/controls/list_box.h"

#include "win/controls/control_support.h"
#include "win/controls/qt_control_colors.h"
#include "win/controls/standard_controls.h"
#include "win/core/gdi_handles.h"
#include "win/core/message_numbers.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_styles.h"

#include <QEvent>
#include <QListWidget>
#include <cstring>
#include <optional>
#include <string>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font.
constexpr int kListBoxFontOffset = 0;

constexpr int kValueRole = Qt::UserRole;
constexpr const char* kListBoxWatcherName = "tsq_list_box_watcher";

// Watches one list: the user's choices become notifications, and before it
// paints, the parent's WM_CTLCOLORLISTBOX answer becomes its palette.
class ListWatcher : public QObject {
public:
    explicit ListWatcher(QListWidget* list)
        : QObject(list)
        , m_list(list)
    {
        setObjectName(kListBoxWatcherName);
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { tell(LBN_SELCHANGE); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { tell(LBN_DBLCLK); });
    }

    static ListWatcher* of(const QWidget* list)
    {
        auto* found
            = list ? list->findChild<QObject*>(kListBoxWatcherName, Qt::FindDirectChildrenOnly) : nullptr;
        return static_cast<ListWatcher*>(found);
    }

    // While it lives, changes are the program's own and nobody is told.
    class Quiet {
    public:
        explicit Quiet(ListWatcher* watcher)
            : m_watcher(watcher)
            , m_was(watcher && watcher->m_quiet)
        {
            if (m_watcher)
                m_watcher->m_quiet = true;
        }
        ~Quiet()
        {
            if (m_watcher)
                m_watcher->m_quiet = m_was;
        }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        ListWatcher* m_watcher;
        bool m_was;
    };

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_asking) {
            if (const HWND hwnd = handleOf(m_list)) {
                m_asking = true;
                takeParentColors(*m_list, hwnd, WM_CTLCOLORLISTBOX);
                m_asking = false;
            }
        }
        return false;
    }

private:
    void tell(WORD code)
    {
        const HWND hwnd = handleOf(m_list);
        if (!m_quiet && hwnd && (styleOf(hwnd) & LBS_NOTIFY))
            notifyParent(hwnd, code);
    }

    QListWidget* m_list; // the parent, which owns this
    bool m_quiet = false;
    bool m_asking = false;
};

QListWidget* listOf(HWND hwnd)
{
    return qobject_cast<QListWidget*>(widgetOf(hwnd));
}

QString textOfParam(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    return QString::fromUtf8(text ? text : "");
}

bool validIndex(const QListWidget& list, WPARAM index)
{
    return index < static_cast<WPARAM>(list.count());
}

LRESULT insert(QListWidget& list, int index, LPARAM text)
{
    auto* item = new QListWidgetItem(textOfParam(text)); // owned by the list from here
    item->setData(kValueRole, qlonglong{0});
    list.insertItem(index, item);
    return index;
}

LRESULT setCurrent(QListWidget& list, WPARAM index)
{
    if (index == static_cast<WPARAM>(-1)) {
        list.clearSelection();
        list.setCurrentRow(-1);
        return LB_ERR;
    }
    if (!validIndex(list, index))
        return LB_ERR;
    list.setCurrentRow(static_cast<int>(index));
    list.scrollToItem(list.item(static_cast<int>(index)));
    return static_cast<LRESULT>(index);
}

LRESULT current(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? LB_ERR : list.row(selected.front());
}

LRESULT copyText(const QListWidget& list, WPARAM index, LPARAM buffer)
{
    if (!validIndex(list, index))
        return LB_ERR;
    const std::string text = list.item(static_cast<int>(index))->text().toStdString();
    if (auto* out = reinterpret_cast<char*>(buffer))
        std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT setValue(QListWidget& list, WPARAM index, LPARAM value)
{
    if (index == static_cast<WPARAM>(-1)) {
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setData(kValueRole, qlonglong{value});
        return TRUE;
    }
    if (!validIndex(list, index))
        return LB_ERR;
    list.item(static_cast<int>(index))->setData(kValueRole, qlonglong{value});
    return TRUE;
}

LRESULT findExact(const QListWidget& list, WPARAM after, LPARAM text)
{
    const int count = list.count();
    const QString wanted = textOfParam(text);
    const int first = validIndex(list, after) ? static_cast<int>(after) + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (first + step) % count;
        if (list.item(row)->text().compare(wanted, Qt::CaseInsensitive) == 0)
            return row;
    }
    return LB_ERR;
}

// The list messages; null when `message` is none of them.
std::optional<LRESULT> listMessage(QListWidget& list, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING:
        return insert(list, list.count(), lParam);
    case LB_INSERTSTRING:
        if (wParam == static_cast<WPARAM>(-1))
            return insert(list, list.count(), lParam);
        return wParam <= static_cast<WPARAM>(list.count()) ? insert(list, static_cast<int>(wParam), lParam)
                                                           : LB_ERR;
    case LB_DELETESTRING:
        if (!validIndex(list, wParam))
            return LB_ERR;
        delete list.takeItem(static_cast<int>(wParam));
        return list.count();
    case LB_RESETCONTENT:
        list.clear();
        return 0;
    case LB_GETCOUNT:
        return list.count();
    case LB_SETCURSEL:
        return setCurrent(list, wParam);
    case LB_GETCURSEL:
        return current(list);
    case LB_GETTEXT:
        return copyText(list, wParam, lParam);
    case LB_GETTEXTLEN:
        return validIndex(list, wParam)
            ? static_cast<LRESULT>(list.item(static_cast<int>(wParam))->text().toUtf8().size())
            : LB_ERR;
    case LB_GETITEMDATA:
        return validIndex(list, wParam)
            ? static_cast<LRESULT>(list.item(static_cast<int>(wParam))->data(kValueRole).toLongLong())
            : LB_ERR;
    case LB_SETITEMDATA:
        return setValue(list, wParam, lParam);
    case LB_FINDSTRINGEXACT:
        return findExact(list, wParam, lParam);
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<QWidget> makeListBoxWidget(const CREATESTRUCTA& create)
{
    const auto style = static_cast<DWORD>(create.style);
    auto list = std::make_unique<QListWidget>();
    if (!(style & WS_BORDER) && !(create.dwExStyle & WS_EX_CLIENTEDGE))
        list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(
        style & LBS_NOSEL ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    const Qt::ScrollBarPolicy vertical = !(style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOff
        : style & LBS_DISABLENOSCROLL                          ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAsNeeded;
    list->setVerticalScrollBarPolicy(vertical);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    list->setFont(qFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    new ListWatcher(list.get()); // owned by the widget
    return list;
}

LRESULT listBoxProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QListWidget* list = listOf(hwnd);
    if (list) {
        const ListWatcher::Quiet quiet(ListWatcher::of(list));
        if (const std::optional<LRESULT> answer = listMessage(*list, message, wParam, lParam))
            return *answer;
    }
    switch (message) {
    case WM_SETFONT:
        keepFont(hwnd, kListBoxFontOffset, reinterpret_cast<HFONT>(wParam));
        if (list)
            list->setFont(qFontOf(controlFont(hwnd, kListBoxFontOffset)));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(controlFont(hwnd, kListBoxFontOffset));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace win::detail
