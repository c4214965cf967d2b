#include "gui/windows/control.h"

#include "gui/drawing/bitmap.h"
#include "gui/drawing/icon.h"
#include "win/controls/standard_controls.h"
#include "win/controls/tooltips.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"
#include "win/resources/bitmap_loading.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <cstring>

namespace gui {

namespace {

// The child of `parent` with the id; null when there is none.
win::HWND childWithId(win::HWND parent, int id)
{
    for (win::HWND child = win::GetWindow(parent, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        if (win::GetWindowLongA(child, win::GWL_ID) == id)
            return child;
    }
    return nullptr;
}

win::HWND createControl(WINDOW& owner, int id, std::optional<POINT> origin, std::optional<DIMENSION> size,
    const char* className, win::DWORD style, std::string_view text)
{
    const win::HWND parent = owner.controlParentHandle();
    win::RECT client;
    win::GetClientRect(parent, &client);
    const POINT at = origin.value_or(POINT{});
    const DIMENSION extent = size.value_or(DIMENSION{});
    const std::string caption(text);
    return win::CreateWindowExA(0, className, caption.c_str(), style | win::WS_CHILD | win::WS_VISIBLE, at.x,
        flippedY(at.y, extent.height, client.bottom), extent.width, extent.height, parent,
        reinterpret_cast<win::HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

} // namespace

CONTROL::CONTROL(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, const char* className, win::DWORD style, std::string_view text)
    : WINDOW(&owner)
{
    if (const auto* resource = std::get_if<RESOURCEID>(&id)) {
        const win::HWND hwnd = childWithId(owner.controlParentHandle(), resource->id);
        attach(hwnd, true);
        if (!hwnd)
            return;
        if (size)
            setSize(*size);
        if (origin)
            setOrigin(*origin);
        const DialogTemplate* form = owner.formTemplate();
        const DialogItem* item = form ? form->item(resource->id) : nullptr;
        if (item && !item->fieldName.empty())
            setHyperLabel({controlNameOf(item->fieldName), item->text, item->description, {}});
        return;
    }
    attach(createControl(owner, std::get<int>(id), origin, size, className, style, text), true);
}

CONTROL::~CONTROL()
{
    CONTROL::DESTROY();
    if (OWNER())
        OWNER()->removeConditionalControl(*this);
}

void CONTROL::DESTROY()
{
    if (!OWNER()) {
        WINDOW::DESTROY();
        return;
    }
    ++OWNER()->m_controlsGoing;
    WINDOW::DESTROY();
    --OWNER()->m_controlsGoing;
}

int CONTROL::controlId() const
{
    return static_cast<int>(win::GetWindowLongA(HANDLE(), win::GWL_ID));
}

void CONTROL::setHyperLabel(gui::HYPERLABEL label)
{
    if (!label.CAPTION.empty())
        setCaption(label.CAPTION);
    win::SetToolTipTextA(HANDLE(), label.DESCRIPTION.c_str());
    m_hyperLabel = std::move(label);
}

void CONTROL::setUseHLForTooltip(bool use)
{
    m_useHyperLabelForTooltip = use;
    win::EnableToolTipA(HANDLE(), use ? win::TRUE : win::FALSE);
}

void CONTROL::setOwnerAlignment(uint32_t alignment)
{
    m_ownerAlignment = alignment;
    if (OWNER())
        OWNER()->alignControls();
    if (OWNER() && alignment == OA_FILL)
        OWNER()->fillOwnerControls();
}

void CONTROL::notified(EVENT&)
{ }

void CONTROL::storeCaption(std::string_view caption)
{
    setCaption(caption);
}

void CONTROL::setFont(std::shared_ptr<gui::FONT> font)
{
    keepFont(std::move(font));
    win::SendMessageA(HANDLE(), win::WM_SETFONT,
        reinterpret_cast<win::WPARAM>(FONT() ? FONT()->HANDLE() : nullptr), win::TRUE);
}

void CONTROL::setTextColor(std::optional<COLOR> colour)
{
    m_textColour = colour;
    REPAINT();
}

void CONTROL::setBackground(std::shared_ptr<BRUSH> brush)
{
    m_background = std::move(brush);
    REPAINT();
}

win::LRESULT CONTROL::answerColourRequest(win::HDC hdc, win::LRESULT classAnswer)
{
    if (m_textColour)
        win::SetTextColor(hdc, m_textColour->ColorRef());
    if (!m_background)
        return classAnswer;
    if (m_background->isHollow()) {
        win::SetBkMode(hdc, win::TRANSPARENT);
    } else {
        win::SetBkColor(hdc, m_background->colour().ColorRef());
    }
    return reinterpret_cast<win::LRESULT>(m_background->HANDLE());
}

void TEXTCONTROL::ENABLE()
{
    CONTROL::ENABLE();
    if (OWNER())
        OWNER()->controlStateChanged(*this, true);
}

void TEXTCONTROL::DISABLE()
{
    CONTROL::DISABLE();
    if (OWNER())
        OWNER()->controlStateChanged(*this, false);
}

FIXEDTEXT::FIXEDTEXT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, std::string_view text, win::DWORD style)
    : TEXTCONTROL(owner, id, origin, size, "STATIC", style | win::SS_LEFT, text)
{ }

void FIXEDTEXT::SETDRAWSTYLE(win::DWORD style, bool on)
{
    // Line feeds break lines in every static text; the prefix is what goes.
    if (style & DRAWSTYLE_PLAINTEXT) {
        SETSTYLE(win::SS_NOPREFIX, on);
        REPAINT();
    }
}

PUSHBUTTON::PUSHBUTTON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, std::string_view text, win::DWORD style)
    : BUTTON(owner, id, origin, size, "BUTTON", style | win::BS_PUSHBUTTON | win::WS_TABSTOP, text)
{ }

std::shared_ptr<gui::BITMAP> PUSHBUTTON::imageBitmap() const
{
    const auto* bitmap = std::get_if<std::shared_ptr<gui::BITMAP>>(&m_image);
    return bitmap ? *bitmap : nullptr;
}

std::shared_ptr<gui::ICON> PUSHBUTTON::imageIcon() const
{
    const auto* icon = std::get_if<std::shared_ptr<gui::ICON>>(&m_image);
    return icon ? *icon : nullptr;
}

void PUSHBUTTON::setImage(Image image)
{
    if (const auto* bitmap = std::get_if<std::shared_ptr<gui::BITMAP>>(&image); bitmap && *bitmap) {
        SETSTYLE(win::BS_ICON, false);
        SETSTYLE(win::BS_BITMAP, true);
        win::SendMessageA(HANDLE(), win::BM_SETIMAGE, win::IMAGE_BITMAP,
            reinterpret_cast<win::LPARAM>((*bitmap)->HANDLE()));
    } else if (const auto* icon = std::get_if<std::shared_ptr<gui::ICON>>(&image); icon && *icon) {
        SETSTYLE(win::BS_BITMAP, false);
        SETSTYLE(win::BS_ICON, true);
        win::SendMessageA(
            HANDLE(), win::BM_SETIMAGE, win::IMAGE_ICON, reinterpret_cast<win::LPARAM>((*icon)->handle()));
    } else {
        // A null pointer of either kind is no picture; the window keeps one
        // image of either type, so clearing one clears it.
        image = std::monostate{};
        win::SendMessageA(HANDLE(), win::BM_SETIMAGE, win::IMAGE_ICON, 0);
    }
    // The one shown before goes only now that it is no longer shown.
    m_image = std::move(image);
}

win::LRESULT CHECKABLEBUTTON::DISPATCH(EVENT& event)
{
    if (event.MESSAGE() == win::BM_SETCHECK && OWNER() && OWNER()->ISVISIBLE() && ISVISIBLE()) {
        win::SendMessageA(
            OWNER()->HANDLE(), win::WM_USER, kRedrawControlCode, reinterpret_cast<win::LPARAM>(HANDLE()));
    }
    return BUTTON::DISPATCH(event);
}

bool CHECKABLEBUTTON::CHECKED() const
{
    return win::SendMessageA(HANDLE(), win::BM_GETCHECK, 0, 0) == static_cast<win::LRESULT>(win::BST_CHECKED);
}

void CHECKABLEBUTTON::setChecked(bool checked)
{
    win::SendMessageA(HANDLE(), win::BM_SETCHECK, checked ? win::BST_CHECKED : win::BST_UNCHECKED, 0);
}

CHECKBOX::CHECKBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, std::string_view text, win::DWORD style)
    : CHECKABLEBUTTON(owner, id, origin, size, "BUTTON", style | win::BS_AUTOCHECKBOX | win::WS_TABSTOP, text)
{ }

RADIOBUTTON::RADIOBUTTON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, std::string_view text, win::DWORD style)
    : CHECKABLEBUTTON(owner, id, origin, size, "BUTTON", style | win::BS_AUTORADIOBUTTON, text)
{ }

GROUPBOX::GROUPBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, std::string_view text, win::DWORD style)
    : TEXTCONTROL(owner, id, origin, size, "BUTTON", style | win::BS_GROUPBOX, text)
{ }

int RADIOBUTTONGROUP::VALUE() const
{
    const auto pressed
        = std::find_if(m_buttons.begin(), m_buttons.end(), [](const RADIOBUTTON* b) { return b->PRESSED(); });
    return pressed == m_buttons.end() ? -1 : static_cast<int>(pressed - m_buttons.begin());
}

void RADIOBUTTONGROUP::setValue(int index)
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(static_cast<int>(i) == index);
}

FIXEDICON::FIXEDICON(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : CONTROL(owner, id, origin, size, "STATIC", style | win::SS_ICON, {})
{ }

void FIXEDICON::setIcon(win::HICON icon)
{
    win::SendMessageA(HANDLE(), win::STM_SETICON, reinterpret_cast<win::WPARAM>(icon), 0);
}

void EDIT::setReadOnly(bool readOnly)
{
    win::SendMessageA(HANDLE(), win::EM_SETREADONLY, readOnly ? win::TRUE : win::FALSE, 0);
}

SINGLELINEEDIT::SINGLELINEEDIT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : EDIT(
        owner, id, origin, size, "EDIT", style | win::ES_AUTOHSCROLL | win::WS_BORDER | win::WS_TABSTOP, {})
{ }

MULTILINEEDIT::MULTILINEEDIT(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : EDIT(owner, id, origin, size, "EDIT", style | win::ES_MULTILINE | win::WS_BORDER | win::WS_TABSTOP, {})
{ }

int MULTILINEEDIT::LINECOUNT() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::EM_GETLINECOUNT, 0, 0));
}

std::string MULTILINEEDIT::GETLINE(int number) const
{
    if (number < 1)
        return {};
    // No line is longer than the whole text; the size word needs two bytes.
    const auto length = static_cast<size_t>(win::SendMessageA(HANDLE(), win::WM_GETTEXTLENGTH, 0, 0));
    std::string buffer(std::max<size_t>(length, sizeof(win::WORD)), '\0');
    const auto size = static_cast<win::WORD>(std::min<size_t>(buffer.size(), 0xFFFF));
    std::memcpy(buffer.data(), &size, sizeof size);
    const auto copied = win::SendMessageA(HANDLE(), win::EM_GETLINE, static_cast<win::WPARAM>(number - 1),
        reinterpret_cast<win::LPARAM>(buffer.data()));
    buffer.resize(static_cast<size_t>(std::max<win::LRESULT>(copied, 0)));
    return buffer;
}

} // namespace gui
