// The status bar class: its parts and texts live in the bar's widget, so
// they go with the window whatever way it goes.
#include "win/controls/status_bar.h"

#include "win/controls/control_painting.h"
#include "win/controls/control_support.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/draw_text.h"
#include "win/paint/paint_cycle.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/class_registry.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_geometry.h"
#include "win/window/window_tree.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font.
constexpr int kStatusBarFontOffset = 0;
// Face colour above the parts, and between two parts.
constexpr int kTopGap = 2;
constexpr int kPartGap = 2;
// From a part's frame to its text.
constexpr int kTextIndent = 2;
constexpr LONG kToRightEdge = -1;

struct Part {
    int right = kToRightEdge;
    std::string text;
    UINT type = 0;
};

class StatusBarWidget : public WinWidget {
public:
    StatusBarWidget() { setFocusPolicy(Qt::NoFocus); }
    std::vector<Part> parts{Part{}};
};

std::vector<Part>* partsOf(HWND hwnd)
{
    auto* widget = dynamic_cast<StatusBarWidget*>(widgetOf(hwnd));
    return widget ? &widget->parts : nullptr;
}

const Part* partAt(HWND hwnd, WPARAM index)
{
    const std::vector<Part>* parts = partsOf(hwnd);
    return parts && index < parts->size() ? &(*parts)[index] : nullptr;
}

RECT partRect(const std::vector<Part>& parts, std::size_t index, const RECT& client)
{
    const auto rightOf
        = [&](std::size_t i) { return parts[i].right == kToRightEdge ? client.right : parts[i].right; };
    const LONG left = index == 0 ? 0 : rightOf(index - 1) + kPartGap;
    return {left, kTopGap, std::max(left, rightOf(index)), client.bottom};
}

void drawThinRaisedEdge(HDC hdc, const RECT& rect)
{
    drawFrame(hdc, rect, COLOR_BTNSHADOW);
    drawFrame(hdc, {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, COLOR_BTNHIGHLIGHT);
}

void paintPart(HDC hdc, const Part& part, const RECT& rect)
{
    if (rect.right <= rect.left)
        return;
    if (!(part.type & SBT_NOBORDERS)) {
        if (part.type & SBT_POPOUT)
            drawThinRaisedEdge(hdc, rect);
        else
            drawThinSunkenEdge(hdc, rect);
    }
    if (part.text.empty())
        return;
    RECT inside{rect.left + 1 + kTextIndent, rect.top + 1, rect.right - 1 - kTextIndent, rect.bottom - 1};
    DrawTextA(hdc, part.text.c_str(), static_cast<int>(part.text.size()), &inside,
        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paintStatusBar(HWND hwnd, HDC hdc)
{
    const std::vector<Part>* parts = partsOf(hwnd);
    const RECT client = clientOf(hwnd);
    fillWithSysColor(hdc, client, COLOR_BTNFACE);
    if (!parts)
        return;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    for (std::size_t i = 0; i < parts->size(); ++i)
        paintPart(hdc, (*parts)[i], partRect(*parts, i, client));
}

constexpr PaintedControl kPaintedStatusBar{kStatusBarFontOffset, &paintStatusBar};

// Full width at the bottom of the parent's client area.
void placeAtBottom(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    RECT area;
    GetClientRect(parent, &area);
    const int height = GetSystemMetrics(SM_CYMENU);
    RECT now;
    GetWindowRect(hwnd, &now);
    POINT topLeft{now.left, now.top};
    ScreenToClient(parent, &topLeft);
    const RECT wanted{0, area.bottom - height, area.right, area.bottom};
    if (topLeft.x != wanted.left || topLeft.y != wanted.top || now.right - now.left != wanted.right
        || now.bottom - now.top != height)
        MoveWindow(hwnd, wanted.left, wanted.top, wanted.right, height, TRUE);
}

LRESULT setParts(HWND hwnd, WPARAM count, const int* rights)
{
    std::vector<Part>* parts = partsOf(hwnd);
    if (!parts || !rights || count == 0 || count > static_cast<WPARAM>(SB_MAXPARTS))
        return FALSE;
    parts->resize(count);
    for (std::size_t i = 0; i < count; ++i)
        (*parts)[i].right = rights[i] < 0 ? kToRightEdge : rights[i];
    repaint(hwnd);
    return TRUE;
}

LRESULT getParts(HWND hwnd, WPARAM count, int* rights)
{
    const std::vector<Part>* parts = partsOf(hwnd);
    if (!parts)
        return 0;
    for (std::size_t i = 0; rights && i < std::min<std::size_t>(count, parts->size()); ++i)
        rights[i] = (*parts)[i].right;
    return static_cast<LRESULT>(parts->size());
}

LRESULT setText(HWND hwnd, WPARAM wParam, LPCSTR text)
{
    std::vector<Part>* parts = partsOf(hwnd);
    const std::size_t index = wParam & 0xFFu;
    if (!parts || index >= parts->size())
        return FALSE;
    Part& part = (*parts)[index];
    part.text = text ? text : "";
    part.type = static_cast<UINT>(wParam) & 0xFF00u;
    RECT rect = partRect(*parts, index, clientOf(hwnd));
    InvalidateRect(hwnd, &rect, TRUE);
    return TRUE;
}

LRESULT lengthAndType(const Part& part)
{
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(part.text.size()), static_cast<WORD>(part.type)));
}

LRESULT getText(HWND hwnd, WPARAM index, LPSTR buffer)
{
    const Part* part = partAt(hwnd, index);
    if (!part)
        return 0;
    if (buffer)
        std::memcpy(buffer, part->text.c_str(), part->text.size() + 1);
    return lengthAndType(*part);
}

LRESULT getRect(HWND hwnd, WPARAM index, RECT* rect)
{
    const std::vector<Part>* parts = partsOf(hwnd);
    if (!parts || !rect || index >= parts->size())
        return FALSE;
    *rect = partRect(*parts, index, clientOf(hwnd));
    return TRUE;
}

LRESULT statusBarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        placeAtBottom(hwnd);
        return 0;
    case WM_SIZE:
        placeAtBottom(hwnd);
        return 0;
    case WM_SETTEXT:
        setText(hwnd, 0, reinterpret_cast<LPCSTR>(lParam));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case SB_SETTEXTA:
        return setText(hwnd, wParam, reinterpret_cast<LPCSTR>(lParam));
    case SB_GETTEXTA:
        return getText(hwnd, wParam, reinterpret_cast<LPSTR>(lParam));
    case SB_GETTEXTLENGTHA: {
        const Part* part = partAt(hwnd, wParam);
        return part ? lengthAndType(*part) : 0;
    }
    case SB_SETPARTS:
        return setParts(hwnd, wParam, reinterpret_cast<const int*>(lParam));
    case SB_GETPARTS:
        return getParts(hwnd, wParam, reinterpret_cast<int*>(lParam));
    case SB_GETRECT:
        return getRect(hwnd, wParam, reinterpret_cast<RECT*>(lParam));
    default:
        return paintedControlProcedure(kPaintedStatusBar, hwnd, message, wParam, lParam);
    }
}

} // namespace

void addStatusBarClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    // A new width moves the parts that reach to the right edge: all repaints.
    wndClass.style = CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = &statusBarProcedure;
    wndClass.cbWndExtra = sizeof(LONG_PTR);
    wndClass.lpszClassName = STATUSCLASSNAMEA;
    const auto made
        = registry.add(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<StatusBarWidget>(); });
    if (made)
        made->system = true;
}

} // namespace win::detail
