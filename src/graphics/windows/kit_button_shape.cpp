/*
 * Stores the button's shape and derives its regions, paints its face, and follows its mouse, key
 * and focus state. SETFORM turns a shape code into a stored form (0 rounded, 1 ellipse, 5
 * rectangle) and a corner, and cuts the window to that form. windowRegion, pictureRegion and
 * textRegion build regions from that form at the current size. paintFace draws over the owner's
 * surface in a fixed order: background, a bitmap under the frame, frame and focus mark inside the
 * outer region, then the picture inside the frame and the caption, each under its own clip.
 * DISPATCH keeps the pressed and focused flags in step with the mouse, the Return key and focus
 * messages, repaints after each change and passes the rest to the library's push button.
 */
#include "graphics/windows/kit_button_shape.h"

#include "graphics/context/whole.h"
#include "graphics/windows/kit_control_paint.h"
#include "graphics/windows/kit_messages.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/icon.h"
#include "rt/strings.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/key_codes.h"
#include "win/window/window_cursor.h"
#include "win/window/window_region.h"

#include <algorithm>

namespace graphics {

namespace {

// Empty in the runtime's sense: nothing but blanks, tabs and line ends.
bool isBlank(std::string_view text)
{
    // An empty text has no non-blank character either, so it counts as blank and paintFace draws
    // no caption for it.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The shape code of a SETFORM argument: only the numbers 0, 1, 2, 5 and 6
// count.
int formCode(const rt::Usual& form)
{
    if (!form.isNumber())
        return kRoundedForm;
    // Each allowed code is compared in turn; a number such as 3 or 4 matches none of them and also
    // gives the rounded rectangle.
    for (const int code : {kRoundedForm, kEllipseForm, kCircleForm, kRectangleForm, kCapsuleForm}) {
        if (form.number() == code)
            return code;
    }
    return kRoundedForm;
}

// The region of a shape: `box` for the rounded rectangle (with `corner`) and
// the ellipse, `rectangle` for the rectangle.
win::HRGN shapeRegion(uint16_t form, const win::RECT& box, int32_t corner, const win::RECT& rectangle)
{
    // Only 0 and 1 get a curved region; every other form, which SETFORM only ever stores as 5,
    // gets the rectangle. Each caller passes a curved-shape box one pixel larger to the right and
    // bottom than its rectangle, so the two boxes come in separately.
    switch (form) {
    case kRoundedForm:
        return win::CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, corner, corner);
    case kEllipseForm:
        return win::CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
    default:
        return win::CreateRectRgn(rectangle.left, rectangle.top, rectangle.right, rectangle.bottom);
    }
}

// DT_VCENTER only acts on single-line text, so drawCaption centres a multi-line caption itself
// from the measured height; DT_NOPREFIX keeps an ampersand as a plain character.
constexpr win::UINT kCaptionFormat = win::DT_CENTER | win::DT_VCENTER | win::DT_WORDBREAK | win::DT_NOPREFIX;
// Margin on every side of the caption box for a single-line caption or a rectangle-shaped button.
constexpr int kPlainMargin = 2;
// A multi-line caption keeps inside the largest rectangle in the shape, one
// pixel further in.
constexpr double kCaptionCurveMargin = 1;
// A bitmap drawn under the frame lies this far inside the edge; a picture
// inside the frame lies further in.
constexpr int kUnderFrameInset = 2;
constexpr int kInsideInset = 6;

} // namespace

// Example: black 0x000000 comes out as red 1, green 0, blue 0; a colour whose red is already 1 or
// more passes through unchanged.
gui::COLOR raisedRed(win::COLORREF colour)
{
    const gui::COLOR plain(colour);
    return {std::max(plain.RED(), 1), plain.GREEN(), plain.BLUE()};
}

KitShapedButton::KitShapedButton(gui::WINDOW& owner, const gui::ControlId& id,
    std::optional<gui::POINT> origin, std::optional<gui::DIMENSION> size)
    : PUSHBUTTON(owner, id, origin, size)
    , m_handCursor(std::make_unique<GCURHAND>())
{
    // The raw handle is borrowed from m_handCursor, which owns the cursor; nothing here destroys
    // _PHANDCURSOR itself.
    _PHANDCURSOR = m_handCursor->HANDLE();
}

KitShapedButton::~KitShapedButton() = default;

void KitShapedButton::applyStyles()
{
    SETSTYLE(win::BS_NOTIFY, true);
    SETSTYLE(win::BS_OWNERDRAW, true);
    SETSTYLE(win::WS_TABSTOP, true);
    SETSTYLE(win::WS_CHILD, true);
    SETEXSTYLE(win::WS_EX_TRANSPARENT, true);
}

void KitShapedButton::finishConstruction(
    std::string_view text, std::string_view symName, const rt::Usual& form)
{
    // The label holds the method name upper-cased and the text as given; with no owner, an empty
    // name or no method of that name there is no hyperlabel, so the text becomes the caption
    // below.
    if (!symName.empty() && OWNER() && OWNER()->hasMethod(symName))
        storeHyperLabel({rt::Upper(symName), std::string(text), {}, {}});
    // The library's caption is the window's text. Without a hyperlabel the
    // given text is the caption (a template button without one loses the
    // template's text, as the program's forms then give it a hyperlabel);
    // with one, a given text becomes the caption as well.
    if (!HYPERLABEL() || !text.empty())
        storeCaption(text);
    // The shape comes last; when the window already exists, SETFORM also cuts it to the new
    // region.
    SETFORM(form);
}

void KitShapedButton::SETFORM(const rt::Usual& form)
{
    // formCode has narrowed the argument to 0, 1, 2, 5 or 6; the switch turns 2 and 6 into the
    // stored forms 1 and 0, so _NFORM holds only 0, 1 or 5 here.
    const int code = formCode(form);
    _NFORM = static_cast<uint16_t>(code);
    const gui::DIMENSION size = SIZE();
    switch (code) {
    // Every SETFORM(0) resets the corner to 10, even after a capsule had widened it; the ellipse
    // and the rectangle keep whatever corner was last set.
    case kRoundedForm:
        _NCORNER = kDefaultCorner;
        break;
    case kCapsuleForm:
        // Example: 120 x 30 gives a corner of 30, so the ends become half circles; the corner
        // follows the size at this call only.
        _NCORNER = std::min(size.width, size.height);
        _NFORM = kRoundedForm;
        break;
    case kCircleForm: {
        // The circle keeps the old centre; a half pixel is dropped.
        const gui::POINT origin = ORIGIN();
        // Example: 100 x 60 at (10, 20) becomes 60 x 60 at (30, 20), moved by (100 - 60) / 2 = 20;
        // 101 x 60 moves by 20 as well. A square button is left as it is.
        if (size.width > size.height) {
            setOrigin({origin.x + (size.width - size.height) / 2, origin.y});
            setSize({size.height, size.height});
        } else if (size.width < size.height) {
            setOrigin({origin.x, origin.y + (size.height - size.width) / 2});
            setSize({size.width, size.width});
        }
        _NFORM = kEllipseForm;
        break;
    }
    default:
        break;
    }
    // The window owns the region from here on.
    if (HANDLE())
        win::SetWindowRgn(HANDLE(), windowRegion(), win::TRUE);
}

// Example: a 100 x 40 rounded button gets the box (0, 0, 101, 41) with corner 10, a rectangle the
// box (0, 0, 100, 40).
win::HRGN KitShapedButton::windowRegion() const
{
    const auto [w, h] = SIZE();
    return shapeRegion(_NFORM, {0, 0, w + 1, h + 1}, _NCORNER, {0, 0, w, h});
}

// Four pixels in on each side, with the corner reduced by twice that so the inner curve follows
// the outer one: 100 x 40 with corner 10 gives (4, 4, 97, 37) and corner 2.
win::HRGN KitShapedButton::pictureRegion() const
{
    const auto [w, h] = SIZE();
    return shapeRegion(_NFORM, {4, 4, w - 3, h - 3}, _NCORNER - 8, {4, 4, w - 4, h - 4});
}

// Three pixels in, one fewer than the picture's area, with the corner reduced by 6: corner 10
// becomes 4, and 100 x 40 gives (3, 3, 98, 38).
win::HRGN KitShapedButton::textRegion() const
{
    const auto [w, h] = SIZE();
    return shapeRegion(_NFORM, {3, 3, w - 2, h - 2}, _NCORNER - 6, {3, 3, w - 3, h - 3});
}

void KitShapedButton::drawOutline(win::HDC hdc, const OutlineStep& step, win::HBRUSH fill) const
{
    const win::COLORREF colour = win::GetSysColor(step.sysColor);
    win::HPEN pen = nullptr;
    // The dotted pen is always one pixel wide and ignores penWidth; PS_ALTERNATE needs a cosmetic
    // pen made with ExtCreatePen.
    if (step.dotted) {
        const win::LOGBRUSH solid{win::BS_SOLID, colour, 0};
        pen = win::ExtCreatePen(win::PS_COSMETIC | win::PS_ALTERNATE, 1, &solid, 0, nullptr);
    } else {
        pen = win::CreatePen(win::PS_SOLID, step.penWidth, colour);
    }
    const win::HGDIOBJ oldPen = win::SelectObject(hdc, pen);
    // Without the fill flag or without a brush, the NULL_BRUSH leaves the inside untouched, so
    // what was painted before shows through.
    const win::HGDIOBJ brush = step.fill && fill ? fill : win::GetStockObject(win::NULL_BRUSH);
    const win::HGDIOBJ oldBrush = win::SelectObject(hdc, brush);

    const auto [w, h] = SIZE();
    // Example: a 100 x 40 button with inset 4 and shift 1 gives a = 3 and b = -5, so the box (3,
    // 3, 95, 35) and, for corner 10, a corner of 10 - 6 = 4.
    const int a = step.inset - step.shift;
    const int b = -step.inset - step.shift;
    switch (_NFORM) {
    case kRoundedForm:
        win::RoundRect(hdc, a, a, w + b, h + b, _NCORNER - 2 * a, _NCORNER - 2 * a);
        break;
    case kEllipseForm:
        win::Ellipse(hdc, a, a, w + b, h + b);
        break;
    default:
        win::Rectangle(hdc, a, a, w + b, h + b);
        break;
    }

    // The old brush and pen go back before the pen is deleted, since a pen still selected into a
    // DC must not be deleted; the brush is the caller's or a stock object and is not deleted.
    win::SelectObject(hdc, oldBrush);
    win::SelectObject(hdc, oldPen);
    win::DeleteObject(pen);
}

void KitShapedButton::PAINTNEW()
{
    // A null DC, when the window is gone or GetDC fails, skips the paint; the DC is released when
    // dc leaves the if.
    if (const ControlDC dc(HANDLE()); dc)
        paintFace(dc.get());
}

void KitShapedButton::paintFace(win::HDC hdc)
{
    const std::string text = CAPTION();
    const FaceModes modes(hdc);
    // The style is read from the window at every paint, so a change to BS_FLAT, BS_MULTILINE,
    // BS_BITMAP or BS_ICON shows at the next one.
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(HANDLE(), win::GWL_STYLE));
    const bool flat = style & win::BS_FLAT;
    const bool multiLine = style & win::BS_MULTILINE;

    const win::HRGN outer = outerRegion();
    // Background, the bitmap under the frame, the frame and the focus mark all stay inside the
    // outer region; the inside picture and the caption each clip to their own region afterwards.
    win::SelectClipRgn(hdc, outer);
    paintBackground(hdc);
    paintPictureUnderFrame(hdc, style);
    paintFrame(hdc, flat);
    if (_LFOCUSED)
        drawOutline(hdc, {win::COLOR_3DDKSHADOW, false, true, flat ? 3 : 4, 0, 1}, nullptr);
    // SelectClipRgn keeps its own copy of the region, so the region can be deleted while the clip
    // is still in force.
    win::DeleteObject(outer);
    win::SelectClipRgn(hdc, nullptr);
    paintPictureInside(hdc, style);

    if (!isBlank(text))
        drawCaption(hdc, text, multiLine);
}

ButtonOutline KitShapedButton::outline() const
{
    const auto [w, h] = SIZE();
    return {w, h, _NFORM, _NCORNER};
}

void KitShapedButton::PAINTBMP(win::HDC hdc, int inset)
{
    // The shared pointer keeps the bitmap alive for the whole draw.
    if (const std::shared_ptr<gui::BITMAP> bitmap = imageBitmap())
        drawKeyedBitmap(hdc, bitmap->HANDLE(), outline(), pictureOptions(), inset);
}

void KitShapedButton::PAINTICON(win::HDC hdc, int inset)
{
    if (const std::shared_ptr<gui::ICON> icon = imageIcon())
        drawIconPicture(hdc, icon->handle(), outline(), pictureOptions(), inset);
}

// Only a bitmap can go under the frame, and only with BS_BITMAP set and the picture not inside; it
// is drawn before paintFrame, so the frame lies over it.
void KitShapedButton::paintPictureUnderFrame(win::HDC hdc, win::DWORD style)
{
    // The outer region is the clip here already.
    if ((style & win::BS_BITMAP) && !_LIMAGEINSIDE && imageBitmap())
        PAINTBMP(hdc, kUnderFrameInset);
}

void KitShapedButton::paintPictureInside(win::HDC hdc, win::DWORD style)
{
    // With BS_BITMAP and the picture inside, an icon is not tried; an icon
    // is drawn inside the frame whatever the options say.
    bool bitmap = false;
    // Example: with BS_BITMAP and BS_ICON both set, the picture inside and no bitmap, nothing is
    // drawn and the icon is not tried; with the picture not inside, the same style draws the icon
    // here.
    if ((style & win::BS_BITMAP) && _LIMAGEINSIDE) {
        if (!imageBitmap())
            return;
        bitmap = true;
    } else if (!(style & win::BS_ICON) || !imageIcon()) {
        return;
    }
    // The picture is drawn six pixels in but clipped to the area four pixels in, so a stretched
    // picture stays within that area.
    const win::HRGN region = pictureRegion();
    win::SelectClipRgn(hdc, region);
    if (bitmap)
        PAINTBMP(hdc, kInsideInset);
    else
        PAINTICON(hdc, kInsideInset);
    win::DeleteObject(region);
    win::SelectClipRgn(hdc, nullptr);
}

win::COLORREF KitShapedButton::captionColour() const
{
    const std::optional<gui::COLOR>& colour = TEXTCOLOR();
    if (!ISENABLED() || !colour)
        return win::GetSysColor(win::COLOR_GRAYTEXT);
    // With a shadow the first pass inverts every channel: 0x0000FF becomes 0xFFFF00. A disabled
    // button or one with no text colour draws grey, and no shadow pass follows.
    return hasShadow() ? colour->ColorRef() ^ 0xFFFFFF : colour->ColorRef();
}

void KitShapedButton::drawCaption(win::HDC hdc, const std::string& text, bool multiLine)
{
    const win::HRGN region = textRegion();
    win::SelectClipRgn(hdc, region);
    const int n = static_cast<int>(text.size());
    const win::HGDIOBJ oldFont = win::SelectObject(hdc, captionFont());
    const win::COLORREF oldColour = win::SetTextColor(hdc, captionColour());

    const auto [w, h] = SIZE();
    // Multi-line text in an ellipse or rounded rectangle is kept off the curve by fittedMargins
    // starting from 1; every other case uses 2 on each side.
    Margins margins{kPlainMargin, kPlainMargin};
    if (multiLine && (_NFORM == kEllipseForm || _NFORM == kRoundedForm))
        margins = fittedMargins(outline(), kCaptionCurveMargin);
    const int mx = margins.x;
    const int my = margins.y;
    const win::UINT format = multiLine ? kCaptionFormat : kCaptionFormat | win::DT_SINGLELINE;

    win::RECT rc{mx, my, w - mx, h - my};
    // DT_CALCRECT only measures: it returns the height the wrapped text needs within this width
    // and draws nothing.
    const int th = win::DrawTextA(hdc, text.c_str(), n, &rc, format | win::DT_CALCRECT);
    // Example: h 40 and a 16-pixel text give top 20 - 8 = 12, so the line box runs from 12 to 28;
    // a text taller than the button starts above the top and is clipped.
    const int top = whole(h / 2.0 - (th >> 1));
    const int down = _LPRESSED ? 1 : 0;
    // rc is rebuilt because DT_CALCRECT changed it; the sides return to the margins so DT_CENTER
    // centres in the full width, and a pressed button moves the text one pixel right and down.
    rc = {mx + down, top + down, w - mx + down, top + th + down};
    win::DrawTextA(hdc, text.c_str(), n, &rc, format);

    // The second pass, one pixel further right and down in the text colour itself, runs under the
    // same condition in which captionColour inverted the first.
    if (ISENABLED() && hasShadow() && TEXTCOLOR()) {
        rc = {rc.left + 1, rc.top + 1, rc.right + 1, rc.bottom + 1};
        win::SetTextColor(hdc, TEXTCOLOR()->ColorRef());
        win::DrawTextA(hdc, text.c_str(), n, &rc, format);
    }

    win::SetTextColor(hdc, oldColour);
    win::SelectObject(hdc, oldFont);
    win::DeleteObject(region);
    win::SelectClipRgn(hdc, nullptr);
}

void KitShapedButton::EXPOSE(gui::EXPOSEEVENT* event)
{
    PAINTNEW();
    PUSHBUTTON::EXPOSE(event);
}

win::LRESULT KitShapedButton::DISPATCH(gui::EVENT& event)
{
    // Only WM_SETCURSOR over the own client area, the Return key-up and WM_ERASEBKGND end here or
    // in returnKeyUp; every other message still reaches PUSHBUTTON::DISPATCH after its state
    // change.
    switch (event.MESSAGE()) {
    case win::WM_NCHITTEST:
        // The hand is this button's own: the class's cursor stays as it is.
        win::SetCursor(_PHANDCURSOR);
        break;
    case win::WM_SETCURSOR:
        // wParam is the window under the cursor and the low word of lParam the hit-test code;
        // returning TRUE stops the default handling that would set the class cursor.
        if (reinterpret_cast<win::HWND>(event.WPARAM()) == HANDLE()
            && win::LOWORD(static_cast<uintptr_t>(event.LPARAM())) == win::HTCLIENT) {
            win::SetCursor(_PHANDCURSOR);
            EventReturnValue = win::TRUE;
            return win::TRUE;
        }
        break;
    case win::WM_LBUTTONDOWN:
        _LPRESSED = true;
        // The flag decides whether the focus is taken before or after the pressed face is
        // repainted.
        if (m_focusBeforeRepaint) {
            win::SetFocus(HANDLE());
            repaint();
        } else {
            repaint();
            win::SetFocus(HANDLE());
        }
        break;
    case win::WM_LBUTTONUP:
        _LPRESSED = false;
        repaint();
        break;
    case win::WM_KEYDOWN:
        // A held Return repeats WM_KEYDOWN, and each one repaints the pressed face again.
        if (_LFOCUSED && event.WPARAM() == win::VK_RETURN) {
            _LPRESSED = true;
            repaint();
        }
        break;
    case win::WM_KEYUP:
        if (_LFOCUSED && event.WPARAM() == win::VK_RETURN)
            return returnKeyUp(event);
        break;
    case win::WM_SETFOCUS:
        _LFOCUSED = true;
        repaint();
        break;
    case win::WM_KILLFOCUS:
        // Losing focus clears only _LFOCUSED; a button pressed with the mouse stays pressed until
        // WM_LBUTTONUP.
        _LFOCUSED = false;
        repaint();
        break;
    case win::WM_SETTEXT:
    // A new picture: what showed through the old one's transparent pixels
    // must be painted afresh.
    case win::BM_SETIMAGE:
    case win::WM_SIZE:
    case win::WM_MOVE:
    case win::WM_ENABLE:
        repaint();
        break;
    case win::WM_SETFONT:
        fontChanged();
        break;
    case win::WM_PAINT:
        beforeLibraryPaint();
        break;
    case win::WM_ERASEBKGND:
        return eraseNothing(*this);
    default:
        // GWM_REPAINT from a kit window ends in a repaint of the whole face.
        if (isRepaintRequest(event.MESSAGE(), event.WPARAM()))
            repaint();
        break;
    }
    return PUSHBUTTON::DISPATCH(event);
}

win::LRESULT KitShapedButton::returnKeyUp(gui::EVENT& event)
{
    // A weak copy of m_lifetime: if the owner's method destroys the button, the shared flag goes
    // with it and this copy reports expired. The expired check comes first, so HANDLE() is only
    // called on a button that still exists.
    const std::weak_ptr<bool> alive = m_lifetime;
    // The button's own name is the method called, and only when the owner has it.
    if (gui::WINDOW* owner = OWNER(); owner && owner->hasMethod(NAMESYM()))
        owner->callMethod(NAMESYM());
    // The method may have closed the owner and destroyed the button.
    if (alive.expired() || !HANDLE())
        return 0;
    // Reached only when the button and its window outlived the method: the pressed look is cleared
    // and the key-up goes on to the library.
    _LPRESSED = false;
    repaint();
    return PUSHBUTTON::DISPATCH(event);
}

} // namespace graphics
