#include "win/controls/control_painting.h"

#include "win/controls/standard_controls.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/drawing/drawing_lines.h"
#include "win/gdi/text/draw_text.h"
#include "win/system/system_colors.h"

#include <array>
#include <string_view>

namespace win::detail {

namespace {

// The radio button's circle, 12 pixels square: S shadow, D dark shadow,
// W the inside, L light, H highlight, '.' left alone. Dark above and left,
// light below and right, as a sunken circle is lit from the top left.
constexpr std::array<std::string_view, 12> kRadioCircle = {
    "....SSSS....",
    "..SSDDDDSS..",
    ".SDDWWWWDDH.",
    ".SDWWWWWWLH.",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    ".SDWWWWWWLH.",
    ".HLLWWWWLLH.",
    "..HHLLLLHH..",
    "....HHHH....",
};

// The dot of a checked radio button, at (4, 4) of the circle.
constexpr std::array<std::string_view, 4> kRadioDot = {".XX.", "XXXX", "XXXX", ".XX."};

RECT inset(const RECT& r, int by)
{
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

int insideColor(const MarkState& state)
{
    return state.pushed || !state.enabled ? COLOR_BTNFACE : COLOR_WINDOW;
}

int markColor(const MarkState& state)
{
    return state.enabled && state.check != static_cast<int>(BST_INDETERMINATE) ? COLOR_WINDOWTEXT
                                                                               : COLOR_GRAYTEXT;
}

void drawPattern(HDC hdc, int x, int y, const std::string_view* rows, std::size_t count,
    COLORREF (*colorOf)(char, const MarkState&), const MarkState& state)
{
    for (std::size_t row = 0; row < count; ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char code = rows[row][column];
            if (code == '.')
                continue;
            SetPixelV(hdc, x + static_cast<int>(column), y + static_cast<int>(row), colorOf(code, state));
        }
    }
}

COLORREF circleColor(char code, const MarkState& state)
{
    switch (code) {
    case 'S':
        return GetSysColor(COLOR_BTNSHADOW);
    case 'D':
        return GetSysColor(COLOR_3DDKSHADOW);
    case 'L':
        return GetSysColor(COLOR_3DLIGHT);
    case 'H':
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    default:
        return GetSysColor(insideColor(state));
    }
}

COLORREF dotColor(char, const MarkState& state)
{
    return GetSysColor(markColor(state));
}

int place(int start, int end, int size, Align align)
{
    switch (align) {
    case Align::Center:
        return start + (end - start - size) / 2;
    case Align::End:
        return end - size;
    default:
        return start;
    }
}

UINT layoutFlags(const Label& label)
{
    return label.multiline ? DT_WORDBREAK : DT_SINGLELINE;
}

} // namespace

void drawFrame(HDC hdc, const RECT& rect, int colorIndex)
{
    drawEdgeRing(hdc, rect, colorIndex, colorIndex);
}

void drawRaisedEdge(HDC hdc, const RECT& rect)
{
    drawEdgeRing(hdc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    drawEdgeRing(hdc, inset(rect, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

void drawSunkenEdge(HDC hdc, const RECT& rect)
{
    drawEdgeRing(hdc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    drawEdgeRing(hdc, inset(rect, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void drawThinSunkenEdge(HDC hdc, const RECT& rect)
{
    drawEdgeRing(hdc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

void drawEtchedFrame(HDC hdc, const RECT& rect)
{
    drawFrame(hdc, {rect.left + 1, rect.top + 1, rect.right, rect.bottom}, COLOR_BTNHIGHLIGHT);
    drawFrame(hdc, {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, COLOR_BTNSHADOW);
}

void drawEtchedLine(HDC hdc, const RECT& rect, bool horizontal)
{
    if (horizontal) {
        fillWithSysColor(hdc, {rect.left, rect.top, rect.right, rect.top + 1}, COLOR_BTNSHADOW);
        fillWithSysColor(hdc, {rect.left, rect.top + 1, rect.right, rect.top + 2}, COLOR_BTNHIGHLIGHT);
    } else {
        fillWithSysColor(hdc, {rect.left, rect.top, rect.left + 1, rect.bottom}, COLOR_BTNSHADOW);
        fillWithSysColor(hdc, {rect.left + 1, rect.top, rect.left + 2, rect.bottom}, COLOR_BTNHIGHLIGHT);
    }
}

void drawCheckMarkBox(HDC hdc, int x, int y, const MarkState& state)
{
    const RECT box{x, y, x + kMarkSize, y + kMarkSize};
    drawSunkenEdge(hdc, box);
    fillWithSysColor(hdc, inset(box, 2), insideColor(state));
    if (state.check == static_cast<int>(BST_UNCHECKED))
        return;
    // Seven columns three pixels high: down to the bottom of the vee, then up.
    constexpr std::array<int, 7> kTops = {5, 6, 7, 6, 5, 4, 3};
    for (std::size_t column = 0; column < kTops.size(); ++column) {
        const int left = x + 3 + static_cast<int>(column);
        fillWithSysColor(hdc, {left, y + kTops[column], left + 1, y + kTops[column] + 3}, markColor(state));
    }
}

void drawRadioMark(HDC hdc, int x, int y, const MarkState& state)
{
    drawPattern(hdc, x, y, kRadioCircle.data(), kRadioCircle.size(), &circleColor, state);
    if (state.check != static_cast<int>(BST_UNCHECKED))
        drawPattern(hdc, x + 4, y + 4, kRadioDot.data(), kRadioDot.size(), &dotColor, state);
}

void drawFocusFrame(HDC hdc, const RECT& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const auto dot = [hdc](int x, int y) {
        if ((x + y) % 2 != 0)
            return;
        const RECT pixel{x, y, x + 1, y + 1};
        InvertRect(hdc, &pixel);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
        if (rect.bottom - 1 > rect.top)
            dot(x, rect.bottom - 1);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        dot(rect.left, y);
        if (rect.right - 1 > rect.left)
            dot(rect.right - 1, y);
    }
}

RECT measureLabel(HDC hdc, const std::string& text, const RECT& rect, const Label& label)
{
    RECT size{rect.left, rect.top, rect.right, rect.top};
    if (!text.empty())
        DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &size, layoutFlags(label) | DT_CALCRECT);
    else
        size.right = size.left;
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    const int x = place(rect.left, rect.right, width, label.horizontal);
    const int y = place(rect.top, rect.bottom, height, label.vertical);
    return {x, y, x + width, y + height};
}

RECT drawLabel(HDC hdc, const std::string& text, const RECT& rect, const Label& label)
{
    const RECT box = measureLabel(hdc, text, rect, label);
    if (text.empty())
        return box;
    // The whole width, so that wrapped lines break where they were measured.
    RECT area{rect.left, box.top, rect.right, box.bottom};
    const UINT horizontal = label.horizontal == Align::Center ? DT_CENTER
        : label.horizontal == Align::End                      ? DT_RIGHT
                                                              : DT_LEFT;
    DrawTextA(
        hdc, text.c_str(), static_cast<int>(text.size()), &area, layoutFlags(label) | horizontal | DT_NOCLIP);
    return box;
}

} // namespace win::detail
