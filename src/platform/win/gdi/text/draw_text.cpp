// DrawTextA: lines of text laid out in a rectangle.
#include "win/gdi/text/draw_text.h"

#include "win/core/gui_thread.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/state/recording.h"
#include "win/gdi/text/text_layout.h"
#include "win/gdi/text/text_output.h"
#include "win/gdi/text/text_run.h"

#include <algorithm>
#include <cstring>

namespace win {

using namespace detail;

namespace {

constexpr UINT kTabCountBits = 0x0000FF00;

struct Placed {
    std::vector<LaidLine> lines;
    int lineHeight = 0;
    int top = 0; // device row of the first line
    int height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

Placed place(const QString& text, const DeviceFont& font, const QRect& box, UINT format, int tabCharacters)
{
    TextLayoutRules rules;
    rules.singleLine = (format & DT_SINGLELINE) != 0;
    rules.wordBreak = !rules.singleLine && (format & DT_WORDBREAK) != 0;
    rules.prefixes = (format & DT_NOPREFIX) == 0;
    rules.maxWidth = box.width();
    if (format & DT_EXPANDTABS)
        rules.tabWidth = std::max(1, tabCharacters * std::max(1, font.averageWidth()));
    Placed placed;
    placed.lines = layoutText(text, font, rules);
    placed.lineHeight = font.cellHeight() + ((format & DT_EXTERNALLEADING) ? font.externalLeading() : 0);
    placed.top = box.top();
    if (rules.singleLine) {
        if (format & DT_VCENTER)
            placed.top = box.top() + (box.height() - placed.lineHeight) / 2;
        else if (format & DT_BOTTOM)
            placed.top = box.top() + box.height() - placed.lineHeight;
    }
    return placed;
}

int lineLeft(const QRect& box, int width, UINT format)
{
    if ((format & DT_CENTER) != 0)
        return box.left() + (box.width() - width) / 2;
    if ((format & DT_RIGHT) != 0)
        return box.left() + box.width() - width;
    return box.left();
}

// What one laid line puts on the device: its cell (painted in the background
// colour when the background is opaque), its pieces of text from their
// top-left corners, and the mnemonic's underline (empty when none shows).
struct LineDrawing {
    QRect cell;
    std::vector<std::pair<QPoint, QString>> pieces;
    QRect underline;
};

std::vector<LineDrawing> lineDrawings(
    const Placed& placed, const DeviceFont& font, const QRect& box, UINT format)
{
    const bool underline = (format & (DT_NOPREFIX | DT_HIDEPREFIX)) == 0;
    // One clear row between the baseline and the mnemonic's line.
    const int underlineRow = font.ascent() + 1;
    std::vector<LineDrawing> drawings;
    int top = placed.top;
    for (const LaidLine& line : placed.lines) {
        LineDrawing drawing;
        const int left = lineLeft(box, line.width, format);
        drawing.cell = QRect(left, top, line.width, placed.lineHeight);
        for (const LaidLine::Piece& piece : line.pieces)
            drawing.pieces.emplace_back(QPoint(left + piece.offset, top), piece.text);
        if (underline && line.markEnd > line.markStart)
            drawing.underline
                = QRect(left + line.markStart, top + underlineRow, line.markEnd - line.markStart, 1);
        drawings.push_back(std::move(drawing));
        top += placed.lineHeight;
    }
    return drawings;
}

void drawLines(FigurePainter& painter, const std::vector<LineDrawing>& lines, const DeviceFont& font,
    const std::optional<QRect>& clipBox, UINT format)
{
    const DcState& state = painter.dc().state;
    const bool glyphs = (format & DT_PREFIXONLY) == 0;
    for (const LineDrawing& line : lines) {
        if (glyphs && state.bkMode == OPAQUE) {
            const QRect cell = clipBox ? line.cell & *clipBox : line.cell;
            painter.paint(
                spansOfBox(cell), FillSource::solid(state.bkColor, painter.target().monochrome), kRopPatCopy);
        }
        if (glyphs) {
            for (const auto& [corner, text] : line.pieces)
                TextRun(font, text, corner, TA_LEFT | TA_TOP).draw(painter, false, clipBox);
        }
        if (!line.underline.isEmpty())
            paintTextPixels(painter, spansOfBox(line.underline), clipBox);
    }
}

// The same lines kept in a display list.
void recordLines(DeviceContext& dc, const std::vector<LineDrawing>& lines, const LOGFONTA& deviceFont,
    const std::optional<QRect>& clipBox, UINT format)
{
    const DcState& state = dc.state;
    const bool glyphs = (format & DT_PREFIXONLY) == 0;
    const auto paintArea = [&](const QRect& box, COLORREF color) {
        const QRect visible = clipBox ? box & *clipBox : box;
        if (!visible.isEmpty())
            record(dc, AreaItem{QRegion(visible), solidBrushOf(color), true, kRopPatCopy});
    };
    for (const LineDrawing& line : lines) {
        if (glyphs && state.bkMode == OPAQUE)
            paintArea(line.cell, state.bkColor);
        if (glyphs) {
            for (const auto& [corner, text] : line.pieces)
                record(
                    dc, TextItem{text.toStdString(), corner, TA_LEFT | TA_TOP, deviceFont, false, clipBox});
        }
        if (!line.underline.isEmpty())
            paintArea(line.underline, state.textColor);
    }
}

} // namespace

int DrawTextA(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format)
{
    if (!detail::checkGuiThread())
        return 0;
    if (text && count == -1)
        count = static_cast<int>(std::strlen(text));
    const auto args = [&] {
        std::vector<long long> values{count};
        if (rect)
            values.insert(values.end(), {rect->left, rect->top, rect->right, rect->bottom});
        values.push_back(format);
        return values;
    };
    const DcCall call(hdc, "DrawTextA", args, textArgOf(text, count));
    if (!call || !rect || count < 0 || (!text && count > 0))
        return 0;
    // With DT_TABSTOP the second byte is the tab width, not flags.
    int tabCharacters = 8;
    if (format & DT_TABSTOP) {
        tabCharacters = static_cast<int>((format & kTabCountBits) >> 8);
        format &= ~kTabCountBits;
    }
    const Mapping& mapping = call.mapping();
    const QRect box = mapping.boxToDevice(rect->left, rect->top, rect->right, rect->bottom);
    call.deviceBox(box);
    // Lines stay level: the escapement is the single text call's business.
    LOGFONTA level = selectedLogFont(call.state());
    level.lfEscapement = 0;
    const DeviceFont font(level, mapping);
    const Placed placed = place(utf8Text(text, count), font, box, format, tabCharacters);
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const LaidLine& line : placed.lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + mapping.lengthToLogicalX(widest);
        rect->bottom = rect->top + mapping.lengthToLogicalY(placed.height());
        return mapping.lengthToLogicalY(placed.height());
    }
    const std::vector<LineDrawing> lines = lineDrawings(placed, font, box, format);
    const std::optional<QRect> clipBox = (format & DT_NOCLIP) ? std::nullopt : std::optional<QRect>(box);
    if (records(call.dc()))
        recordLines(call.dc(), lines, deviceLogFont(level, mapping), clipBox, format);
    else if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        drawLines(*painter, lines, font, clipBox, format);
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
        return mapping.lengthToLogicalY(placed.top + placed.height() - box.top());
    return mapping.lengthToLogicalY(placed.height());
}

} // namespace win
