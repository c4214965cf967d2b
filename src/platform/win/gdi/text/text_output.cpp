// The text alignment and TextOutA.
#include "win/gdi/text/text_output.h"

#include "win/core/gui_thread.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/state/recording.h"
#include "win/gdi/text/text_run.h"

#include <cmath>

namespace win {

using namespace detail;

UINT SetTextAlign(HDC hdc, UINT align)
{
    if (!detail::checkGuiThread())
        return GDI_ERROR;
    const DcCall call(hdc, "SetTextAlign", {align});
    if (!call)
        return GDI_ERROR;
    const UINT previous = call.state().textAlign;
    call.state().textAlign = align & TA_MASK;
    return previous;
}

UINT GetTextAlign(HDC hdc)
{
    if (!detail::checkGuiThread())
        return GDI_ERROR;
    const DcCall call(hdc, "GetTextAlign", {});
    return call ? call.state().textAlign : GDI_ERROR;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "TextOutA", {x, y, count}, textArgOf(text, count));
    if (!call || count < 0 || (!text && count > 0))
        return FALSE;
    DcState& state = call.state();
    const Mapping& mapping = call.mapping();
    const bool updatePosition = (state.textAlign & TA_UPDATECP) != 0;
    const POINT start = updatePosition ? state.position : POINT{x, y};
    const QPoint reference = mapping.toDevice(start.x, start.y);
    const LOGFONTA logFont = selectedLogFont(state);
    const DeviceFont font(logFont, mapping);
    const TextRun run(font, drawnText(text, count), reference, state.textAlign);
    call.deviceBox(run.bounds());
    if (records(call.dc()))
        record(call.dc(),
            TextItem{std::string(text ? text : "", static_cast<size_t>(count)), reference, state.textAlign,
                deviceLogFont(logFont, mapping), state.bkMode == OPAQUE, std::nullopt});
    else if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        run.draw(*painter, state.bkMode == OPAQUE, std::nullopt);
    if (updatePosition) {
        // The position moves to the far end of the text, back to its start
        // for right-aligned text, and stays for centred text.
        QPointF moved = reference;
        switch (state.textAlign & TA_CENTER) {
        case TA_LEFT:
            moved += run.advance();
            break;
        case TA_RIGHT:
            moved -= run.advance();
            break;
        default:
            break;
        }
        const QPoint logical = mapping.toLogical(
            static_cast<int>(std::lround(moved.x())), static_cast<int>(std::lround(moved.y())));
        state.position = {logical.x(), logical.y()};
    }
    return TRUE;
}

} // namespace win
