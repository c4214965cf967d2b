/*
 * Draws a system-size icon through its mask directly over the owner's background. The constructor
 * shrinks the control to one pixel at the icon's top-left corner, and EXPOSE calls PAINTNEW to
 * draw through that window's DC. DISPATCH offers each message to dispatchOverOwner before the base
 * class sees it. The icon is the question mark when there is no caption, or the icon source's
 * result for the caption.
 */
#include "graphics/windows/gtransfixedicon.h"

#include "graphics/windows/kit_control_paint.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/system/system_metrics.h"
#include "win/window.h"

namespace graphics {

namespace {

// Blits one of the icon's bitmaps onto the DC through a memory DC of its own.
void blitIconPart(win::HDC hdc, win::HBITMAP part, int width, int height, win::DWORD rop)
{
    const win::HDC source = win::CreateCompatibleDC(hdc);
    if (!source)
        return;
    // The previous object goes back before DeleteDC, so the icon's bitmap is not left selected in
    // a deleted DC.
    const win::HGDIOBJ previous = win::SelectObject(source, part);
    win::BitBlt(hdc, 0, 0, width, height, source, 0, 0, rop);
    win::SelectObject(source, previous);
    win::DeleteDC(source);
}

} // namespace

GTRANSFIXEDICON::GTRANSFIXEDICON(
    gui::WINDOW& owner, const gui::ControlId& id, std::optional<gui::POINT> origin)
    : FIXEDICON(owner, id, origin)
{
    // The size comes from system metrics, whatever size the template gave.
    _NICONWIDTH = win::GetSystemMetrics(win::SM_CXICON);
    _NICONHEIGHT = win::GetSystemMetrics(win::SM_CYICON);
    setSize({1, 1});
    const gui::POINT lowerLeft = ORIGIN();
    // Y counts upwards: the icon's top-left pixel.
    setOrigin({lowerLeft.x, lowerLeft.y + _NICONHEIGHT - 1});
    SETSTYLE(win::BS_OWNERDRAW, true);
    SETSTYLE(win::SS_ICON, true);
    SETSTYLE(win::WS_CHILD, true);
}

void GTRANSFIXEDICON::EXPOSE(gui::EXPOSEEVENT* event)
{
    // The icon is drawn before the base class handles the expose.
    PAINTNEW();
    FIXEDICON::EXPOSE(event);
}

win::LRESULT GTRANSFIXEDICON::DISPATCH(gui::EVENT& event)
{
    // A message that dispatchOverOwner answers ends here.
    if (const std::optional<win::LRESULT> answer = dispatchOverOwner(*this, event))
        return *answer;
    return FIXEDICON::DISPATCH(event);
}

void GTRANSFIXEDICON::PAINTNEW()
{
    const ControlDC dc(HANDLE());
    if (!dc)
        return;

    // A named icon lives for this drawing only; the question mark is shared.
    std::unique_ptr<gui::ICON> named;
    win::HICON icon = nullptr;
    const gui::HYPERLABEL* label = HYPERLABEL();
    // A caption without an icon source leaves icon null, so nothing is drawn.
    if (!label || label->CAPTION.empty()) {
        icon = win::LoadIconA(nullptr, win::IDI_QUESTION);
    } else if (m_iconSource) {
        // The unique_ptr keeps the named icon alive until the blits finish; a null result draws
        // nothing.
        named = m_iconSource(label->CAPTION, _NICONWIDTH, _NICONHEIGHT);
        icon = named ? named->handle() : nullptr;
    }

    win::ICONINFO info;
    if (icon && win::GetIconInfo(icon, &info)) {
        // ANDing the mask darkens the opaque pixels and XORing the colours fills them, leaving the
        // owner's background where the mask is white.
        blitIconPart(dc.get(), info.hbmMask, _NICONWIDTH, _NICONHEIGHT, win::SRCAND);
        blitIconPart(dc.get(), info.hbmColor, _NICONWIDTH, _NICONHEIGHT, win::SRCINVERT);
        // GetIconInfo creates both bitmaps, so each drawing must delete them.
        win::DeleteObject(info.hbmMask);
        win::DeleteObject(info.hbmColor);
    }
}

} // namespace graphics
