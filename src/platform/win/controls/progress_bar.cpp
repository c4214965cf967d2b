// The "msctls_progress32" class: the range and position live in the
// window's extra bytes, the QProgressBar only shows them.
#include "win/controls/progress_bar.h"

#include "win/controls/control_support.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/window/class_registry.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_longs.h"

#include <QProgressBar>
#include <algorithm>
#include <cstdint>

namespace win::detail {

namespace {

// The extra bytes.
constexpr int kProgressFontOffset = 0;
constexpr int kMinimumOffset = 1 * sizeof(LONG_PTR);
constexpr int kMaximumOffset = 2 * sizeof(LONG_PTR);
constexpr int kPositionOffset = 3 * sizeof(LONG_PTR);
constexpr int kStepOffset = 4 * sizeof(LONG_PTR);
constexpr int kExtraBytes = 5 * sizeof(LONG_PTR);

constexpr int kFirstMaximum = 100;
constexpr int kFirstStep = 10;

int valueAt(HWND hwnd, int offset)
{
    return static_cast<int>(GetWindowLongPtrA(hwnd, offset));
}

void keep(HWND hwnd, int offset, int value)
{
    SetWindowLongPtrA(hwnd, offset, value);
}

// Shows the kept state. Qt treats an empty range as "busy" and animates it;
// an empty range here is an empty bar.
void show(HWND hwnd)
{
    auto* bar = qobject_cast<QProgressBar*>(widgetOf(hwnd));
    if (!bar)
        return;
    const int minimum = valueAt(hwnd, kMinimumOffset);
    const int maximum = valueAt(hwnd, kMaximumOffset);
    if (maximum > minimum) {
        bar->setRange(minimum, maximum);
        bar->setValue(valueAt(hwnd, kPositionOffset));
    } else {
        bar->setRange(0, 1);
        bar->setValue(0);
    }
}

// Stores the position clamped into the range; returns the one before.
LRESULT moveTo(HWND hwnd, int64_t position)
{
    const int before = valueAt(hwnd, kPositionOffset);
    const int minimum = valueAt(hwnd, kMinimumOffset);
    const int maximum = std::max(valueAt(hwnd, kMaximumOffset), minimum);
    keep(hwnd, kPositionOffset, static_cast<int>(std::clamp<int64_t>(position, minimum, maximum)));
    show(hwnd);
    return before;
}

void setRange(HWND hwnd, int minimum, int maximum)
{
    keep(hwnd, kMinimumOffset, minimum);
    keep(hwnd, kMaximumOffset, maximum);
    moveTo(hwnd, valueAt(hwnd, kPositionOffset));
}

LRESULT stepIt(HWND hwnd)
{
    const int minimum = valueAt(hwnd, kMinimumOffset);
    const int maximum = valueAt(hwnd, kMaximumOffset);
    const int before = valueAt(hwnd, kPositionOffset);
    int64_t next = int64_t{before} + valueAt(hwnd, kStepOffset);
    if (maximum > minimum && next > maximum)
        next = minimum + (next - minimum) % (int64_t{maximum} - minimum);
    moveTo(hwnd, next);
    return before;
}

LRESULT progressBarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        keep(hwnd, kMaximumOffset, kFirstMaximum);
        keep(hwnd, kStepOffset, kFirstStep);
        show(hwnd);
        return 0;
    case PBM_SETRANGE: {
        const auto before = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(valueAt(hwnd, kMinimumOffset)),
            static_cast<WORD>(valueAt(hwnd, kMaximumOffset))));
        const auto range = static_cast<uintptr_t>(lParam);
        setRange(hwnd, LOWORD(range), HIWORD(range));
        return before;
    }
    case PBM_SETRANGE32:
        setRange(hwnd, static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
            *range = {valueAt(hwnd, kMinimumOffset), valueAt(hwnd, kMaximumOffset)};
        return valueAt(hwnd, wParam ? kMinimumOffset : kMaximumOffset);
    case PBM_SETPOS:
        return moveTo(hwnd, static_cast<int>(wParam));
    case PBM_DELTAPOS:
        return moveTo(hwnd, int64_t{valueAt(hwnd, kPositionOffset)} + static_cast<int>(wParam));
    case PBM_GETPOS:
        return valueAt(hwnd, kPositionOffset);
    case PBM_SETSTEP: {
        const int before = valueAt(hwnd, kStepOffset);
        keep(hwnd, kStepOffset, static_cast<int>(wParam));
        return before;
    }
    case PBM_STEPIT:
        return stepIt(hwnd);
    case WM_SETFONT:
        keepFont(hwnd, kProgressFontOffset, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(controlFont(hwnd, kProgressFontOffset));
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

std::unique_ptr<QWidget> makeProgressBar(const CREATESTRUCTA&)
{
    auto bar = std::make_unique<QProgressBar>();
    bar->setTextVisible(false);
    bar->setOrientation(Qt::Horizontal);
    return bar;
}

} // namespace

void addProgressBarClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &progressBarProcedure;
    wndClass.cbWndExtra = kExtraBytes;
    wndClass.lpszClassName = PROGRESS_CLASSA;
    if (const auto made = registry.add(wndClass, &makeProgressBar))
        made->system = true;
}

} // namespace win::detail
