// The "Edit" class: QLineEdit for one line, QPlainTextEdit with ES_MULTILINE.
// Messages carry Windows' text (CR LF between lines of a multi-line edit);
// the widgets keep Qt's ('\n').
#include "win/controls/edit_control.h"

#include "win/controls/control_support.h"
#include "win/controls/qt_control_colors.h"
#include "win/controls/standard_controls.h"
#include "win/core/gdi_handles.h"
#include "win/core/message_numbers.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/message/message_loop.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_longs.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <algorithm>
#include <cstring>
#include <string>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font, then EM_LIMITTEXT's limit (0 until set).
constexpr int kEditFontOffset = 0;
constexpr int kLimitOffset = sizeof(LONG_PTR);

// What the user may type before EM_LIMITTEXT, and with EM_LIMITTEXT(0).
constexpr int kDefaultLimit = 32767;
constexpr int kNoLimit = 0x7FFFFFFE;

constexpr const char* kEditWatcherName = "tsq_edit_watcher";

QString fromWindows(const char* text, bool multiline)
{
    QString converted = QString::fromUtf8(text ? text : "");
    if (multiline)
        converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

std::string toWindows(QString text, bool multiline)
{
    if (multiline)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

QString textOfWidget(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        return lines->toPlainText();
    return {};
}

// Positions in Windows' text count a line break as two characters.
int qtPosition(const QString& text, long position, bool multiline)
{
    if (!multiline)
        return static_cast<int>(std::clamp<long>(position, 0, text.size()));
    int index = 0;
    for (long counted = 0; index < text.size() && counted < position; ++index)
        counted += text[index] == QLatin1Char('\n') ? 2 : 1;
    return index;
}

long windowsPosition(const QString& text, int position, bool multiline)
{
    if (!multiline)
        return position;
    return position + static_cast<long>(text.left(position).count(QLatin1Char('\n')));
}

// Watches one edit widget: its text changes become EN_CHANGE, and before it
// paints, the parent's WM_CTLCOLOR* answer becomes its palette.
class EditWatcher : public QObject {
public:
    explicit EditWatcher(QWidget* edit)
        : QObject(edit)
        , m_edit(edit)
        , m_last(textOfWidget(edit))
    {
        setObjectName(kEditWatcherName);
        edit->installEventFilter(this);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(edit)) {
            lines->viewport()->installEventFilter(this);
            connect(lines, &QPlainTextEdit::textChanged, this, [this] { onTextChanged(); });
        } else if (auto* line = qobject_cast<QLineEdit*>(edit)) {
            connect(line, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
        }
    }

    static EditWatcher* of(const QWidget* edit)
    {
        auto* found
            = edit ? edit->findChild<QObject*>(kEditWatcherName, Qt::FindDirectChildrenOnly) : nullptr;
        return static_cast<EditWatcher*>(found);
    }

    // WM_SETTEXT may pass the limit, as on Windows.
    void setText(const QString& text)
    {
        m_setting = true;
        if (auto* line = qobject_cast<QLineEdit*>(m_edit))
            line->setText(text);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(m_edit))
            lines->setPlainText(text);
        m_setting = false;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            askForColors();
        return false;
    }

private:
    void onTextChanged()
    {
        if (m_adjusting)
            return;
        if (!m_setting)
            keepToLimit();
        const QString text = textOfWidget(m_edit);
        if (text == m_last)
            return;
        m_last = text;
        if (const HWND hwnd = handleOf(m_edit))
            notifyParent(hwnd, EN_CHANGE);
    }

    // A multi-line edit drops what the user typed beyond the limit (a line
    // edit's maximum length does that itself).
    void keepToLimit()
    {
        auto* lines = qobject_cast<QPlainTextEdit*>(m_edit);
        const HWND hwnd = handleOf(m_edit);
        if (!lines || !hwnd)
            return;
        const LONG_PTR limit = SendMessageA(hwnd, EM_GETLIMITTEXT, 0, 0);
        const QString text = lines->toPlainText();
        const int excess = static_cast<int>(text.size()) - qtPosition(text, static_cast<long>(limit), true);
        if (excess <= 0)
            return;
        m_adjusting = true;
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(std::max(0, cursor.position() - excess), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_adjusting = false;
    }

    void askForColors()
    {
        const HWND hwnd = handleOf(m_edit);
        if (!hwnd || m_asking)
            return;
        m_asking = true;
        const bool readOnly = styleOf(hwnd) & ES_READONLY;
        takeParentColors(
            *m_edit, hwnd, readOnly || !controlEnabled(hwnd) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
        m_asking = false;
    }

    QWidget* m_edit; // the parent, which owns this
    QString m_last;
    bool m_setting = false;
    bool m_adjusting = false;
    bool m_asking = false;
};

bool isMultiline(HWND hwnd)
{
    return qobject_cast<QPlainTextEdit*>(widgetOf(hwnd)) != nullptr;
}

// Copies as much as fits without cutting a UTF-8 sequence; returns the length copied.
LRESULT copyText(const std::string& text, WPARAM bufferSize, LPSTR buffer)
{
    if (!buffer || bufferSize == 0)
        return 0;
    std::size_t length = std::min<std::size_t>(text.size(), bufferSize - 1);
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

std::string windowsText(HWND hwnd)
{
    return toWindows(textOfWidget(widgetOf(hwnd)), isMultiline(hwnd));
}

LRESULT setSelection(HWND hwnd, long start, long end)
{
    QWidget* widget = widgetOf(hwnd);
    const bool multiline = isMultiline(hwnd);
    const QString text = textOfWidget(widget);
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* lines = qobject_cast<QPlainTextEdit*>(widget);
    if (start == -1) {
        if (line) {
            line->deselect();
        } else if (lines) {
            QTextCursor cursor = lines->textCursor();
            cursor.clearSelection();
            lines->setTextCursor(cursor);
        }
        return 0;
    }
    const long total = windowsPosition(text, static_cast<int>(text.size()), multiline);
    if (end < 0 || end > total)
        end = total;
    const int anchor = qtPosition(text, start, multiline);
    const int caret = qtPosition(text, end, multiline);
    if (line) {
        line->setCursorPosition(anchor);
        line->setSelection(anchor, caret - anchor);
    } else if (lines) {
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        lines->setTextCursor(cursor);
    }
    return 0;
}

LRESULT getSelection(HWND hwnd, WPARAM startOut, LPARAM endOut)
{
    QWidget* widget = widgetOf(hwnd);
    const bool multiline = isMultiline(hwnd);
    const QString text = textOfWidget(widget);
    int start = 0;
    int end = 0;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        start = end = line->cursorPosition();
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = line->selectionEnd();
        }
    } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget)) {
        const QTextCursor cursor = lines->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
    const auto first = static_cast<DWORD>(windowsPosition(text, start, multiline));
    const auto last = static_cast<DWORD>(windowsPosition(text, end, multiline));
    if (auto* out = reinterpret_cast<DWORD*>(startOut))
        *out = first;
    if (auto* out = reinterpret_cast<DWORD*>(endOut))
        *out = last;
    if (first > 0xFFFF || last > 0xFFFF)
        return -1;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(first), static_cast<WORD>(last)));
}

QStringList linesOf(HWND hwnd)
{
    const QString text = textOfWidget(widgetOf(hwnd));
    if (!isMultiline(hwnd))
        return {text};
    return text.split(QLatin1Char('\n'));
}

LRESULT getLine(HWND hwnd, WPARAM line, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out)
        return 0;
    WORD size = 0;
    std::memcpy(&size, out, sizeof size);
    const QStringList lines = linesOf(hwnd);
    const qsizetype index = isMultiline(hwnd) ? static_cast<qsizetype>(line) : 0;
    if (index < 0 || index >= lines.size())
        return 0;
    const std::string text = lines[index].toStdString();
    size_t length = std::min<size_t>(text.size(), size);
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(out, text.data(), length);
    return static_cast<LRESULT>(length);
}

LRESULT replaceSelection(HWND hwnd, LPCSTR text)
{
    QWidget* widget = widgetOf(hwnd);
    const QString inserted = fromWindows(text, isMultiline(hwnd));
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->insert(inserted);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = lines->textCursor();
        cursor.insertText(inserted);
        lines->setTextCursor(cursor);
    }
    return 0;
}

int limitOf(HWND hwnd)
{
    const LONG_PTR limit = GetWindowLongPtrA(hwnd, kLimitOffset);
    return limit > 0 ? static_cast<int>(limit) : kDefaultLimit;
}

LRESULT setLimit(HWND hwnd, WPARAM limit)
{
    const int wanted = limit == 0 ? kNoLimit : static_cast<int>(std::min<WPARAM>(limit, kNoLimit));
    SetWindowLongPtrA(hwnd, kLimitOffset, wanted);
    if (auto* line = qobject_cast<QLineEdit*>(widgetOf(hwnd)))
        line->setMaxLength(wanted);
    return 0;
}

LRESULT setReadOnly(HWND hwnd, bool readOnly)
{
    QWidget* widget = widgetOf(hwnd);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setReadOnly(readOnly);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        lines->setReadOnly(readOnly);
    const DWORD style = styleOf(hwnd);
    SetWindowLongA(
        hwnd, GWL_STYLE, static_cast<LONG_PTR>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
    return TRUE;
}

// A multi-line edit wants every key but those that work a dialog: Tab,
// Escape, and Return unless it has ES_WANTRETURN.
LRESULT dialogCode(HWND hwnd, const MSG* msg)
{
    constexpr LRESULT kCode = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    if (!isMultiline(hwnd))
        return kCode;
    if (msg && msg->message == WM_KEYDOWN
        && (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE
            || (msg->wParam == VK_RETURN && !(styleOf(hwnd) & ES_WANTRETURN))))
        return kCode;
    return kCode | DLGC_WANTALLKEYS;
}

Qt::Alignment alignmentOf(DWORD style)
{
    switch (style & (ES_CENTER | ES_RIGHT)) {
    case ES_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ES_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

std::unique_ptr<QWidget> makeEditWidget(const CREATESTRUCTA& create)
{
    const auto style = static_cast<DWORD>(create.style);
    const bool framed = (style & WS_BORDER) || (create.dwExStyle & WS_EX_CLIENTEDGE);
    const bool readOnly = style & ES_READONLY;
    std::unique_ptr<QWidget> made;
    if (style & ES_MULTILINE) {
        auto lines = std::make_unique<QPlainTextEdit>();
        lines->setPlainText(fromWindows(create.lpszName, true));
        lines->setReadOnly(readOnly);
        if (!framed)
            lines->setFrameShape(QFrame::NoFrame);
        lines->setVerticalScrollBarPolicy(
            style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        lines->setHorizontalScrollBarPolicy(
            style & WS_HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Lines wrap unless the edit scrolls sideways.
        lines->setLineWrapMode(
            style & (WS_HSCROLL | ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        made = std::move(lines);
    } else {
        auto line = std::make_unique<QLineEdit>();
        line->setMaxLength(kDefaultLimit);
        line->setText(fromWindows(create.lpszName, false));
        line->setReadOnly(readOnly);
        line->setFrame(framed);
        line->setAlignment(alignmentOf(style));
        if (style & ES_PASSWORD)
            line->setEchoMode(QLineEdit::Password);
        made = std::move(line);
    }
    made->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    made->setFont(qFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    new EditWatcher(made.get()); // owned by the widget
    return made;
}

LRESULT editProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        if (EditWatcher* watcher = EditWatcher::of(widgetOf(hwnd)))
            watcher->setText(fromWindows(reinterpret_cast<LPCSTR>(lParam), isMultiline(hwnd)));
        return TRUE;
    case WM_GETTEXT:
        return copyText(windowsText(hwnd), wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(windowsText(hwnd).size());
    case WM_SETFONT:
        keepFont(hwnd, kEditFontOffset, reinterpret_cast<HFONT>(wParam));
        if (QWidget* widget = widgetOf(hwnd))
            widget->setFont(qFontOf(controlFont(hwnd, kEditFontOffset)));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(controlFont(hwnd, kEditFontOffset));
    case WM_SETFOCUS:
        notifyParent(hwnd, EN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        notifyParent(hwnd, EN_KILLFOCUS);
        break;
    case WM_GETDLGCODE:
        return dialogCode(hwnd, reinterpret_cast<const MSG*>(lParam));
    case EM_SETSEL:
        return setSelection(hwnd, static_cast<LONG>(wParam), static_cast<LONG>(lParam));
    case EM_GETSEL:
        return getSelection(hwnd, wParam, lParam);
    case EM_REPLACESEL:
        return replaceSelection(hwnd, reinterpret_cast<LPCSTR>(lParam));
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(linesOf(hwnd).size());
    case EM_GETLINE:
        return getLine(hwnd, wParam, lParam);
    case EM_LIMITTEXT:
        return setLimit(hwnd, wParam);
    case EM_GETLIMITTEXT:
        return limitOf(hwnd);
    case EM_SETREADONLY:
        return setReadOnly(hwnd, wParam != 0);
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace win::detail
