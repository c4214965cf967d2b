/*
 * Builds the template-driven windows: a data window whose controls live on a child form surface,
 * and a dialog window whose controls lie directly in it. Both take their font from the template (8
 * points without one), size their client area from its dialog units (300 x 200 pixels without
 * one), and create each template item as a child window with that font. The surface forwards
 * painting, erasing, notifications and commands to its data window. A modal dialog's SHOW waits
 * for messages until ENDDIALOG clears m_running or the dialog goes away.
 */
#include "gui/windows/form_window.h"

#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/window_guard.h"
#include "win/dialogs/message_box.h"
#include "win/dialogs/modal.h"
#include "win/message/wait_message.h"
#include "win/paint/paint_cycle.h"
#include "win/window.h"
#include "win/window/user_close.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <cctype>

namespace gui {

namespace {

constexpr win::DWORD kDialogStyle = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU;
constexpr win::DWORD kFrameStyles = win::WS_BORDER | win::WS_DLGFRAME | win::WS_THICKFRAME;

std::shared_ptr<FONT> fontOf(const DialogTemplate* form)
{
    // Without a template the font has an empty face name and 8 points.
    return std::make_shared<FONT>(
        FONTANY, form ? form->fontPoints : 8, form ? form->fontFace : std::string());
}

win::RECT pixelSizeOf(const DialogTemplate* form)
{
    // For example, 200 x 100 dialog units give 300 x 162 pixels: 200*6/4 = 300, and 100*13/8 =
    // 162.5 is cut to 162.
    return form ? dialogUnitsToPixels(0, 0, form->cx, form->cy) : win::RECT{0, 0, 300, 200};
}

// The outer size of a window of `style` whose client area has the size.
win::SIZE outerSize(win::DWORD style, const win::RECT& client)
{
    win::RECT outer = client;
    // Only a window without WS_CHILD gets its rectangle grown by AdjustWindowRectEx for caption
    // and frame; a child's outer size equals the client size.
    if (!(style & win::WS_CHILD))
        win::AdjustWindowRectEx(&outer, style, win::FALSE, 0);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

void createTemplateControls(win::HWND parent, const DialogTemplate& form, gui::FONT& font)
{
    for (const DialogItem& item : form.items) {
        const win::RECT box = dialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
        // The item's id travels in the HMENU argument as the child's control id, and WS_CHILD and
        // WS_VISIBLE are always added to the item's style.
        const win::HWND control = win::CreateWindowExA(item.exStyle, item.className.c_str(),
            item.text.c_str(), item.style | win::WS_CHILD | win::WS_VISIBLE, box.left, box.top,
            box.right - box.left, box.bottom - box.top, parent,
            reinterpret_cast<win::HMENU>(static_cast<intptr_t>(item.id)), nullptr, nullptr);
        // An item whose window fails to be created gets no font, and the loop goes on with the
        // next item.
        if (control)
            win::SendMessageA(
                control, win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font.HANDLE()), win::FALSE);
    }
}

FORMSURFACE::FORMSURFACE(
    DATAWINDOW& owner, int width, int height, const DialogTemplate* form, gui::FONT& font)
    : WINDOW(&owner)
{
    // The surface lacks WS_VISIBLE, so it stays hidden until VIEWFORM shows it.
    attach(win::CreateWindowExA(0, windowClassNameForLibrary(), "", win::WS_CHILD | win::WS_CLIPSIBLINGS, 0,
               0, width, height, owner.HANDLE(), nullptr, nullptr, nullptr),
        false);
    if (form)
        createTemplateControls(HANDLE(), *form, font);
    makeDialog();
}

win::LRESULT FORMSURFACE::DISPATCH(EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_PAINT:
        // The data window paints its picture on the surface.
        return paintFor(event, *OWNER());
    // Erasing falls through to the forwarding below, so the data window also answers for the
    // surface's background.
    case win::WM_ERASEBKGND:
    // The controls' notifications (a tooltip about to show) and commands are
    // the data window's.
    case win::WM_NOTIFY:
    case win::WM_COMMAND:
        return OWNER()->DISPATCH(event);
    default:
        return WINDOW::DISPATCH(event);
    }
}

DATAWINDOW::DATAWINDOW(WINDOW* owner, const RESOURCEID& form, int)
    : WINDOW(owner)
    , m_template(form.dialogTemplate)
    , m_formFont(fontOf(form.dialogTemplate))
{
    keepFont(m_formFont);
    const win::RECT client = pixelSizeOf(m_template);
    // Only the template's frame bits carry over to a child data window; a top-level one always
    // gets WS_OVERLAPPEDWINDOW.
    const win::DWORD frame = m_template ? m_template->style & kFrameStyles : 0;
    const win::DWORD style = owner ? win::WS_CHILD | win::WS_CLIPSIBLINGS | frame : win::WS_OVERLAPPEDWINDOW;
    const win::SIZE outer = outerSize(style, client);
    attach(createLibraryWindow(
               owner, style, 0, outer.cx, outer.cy, m_template ? m_template->caption.c_str() : ""),
        false);
    // The template's x and y place a child data window in its owner; a top-level window or one
    // without a template stays where createLibraryWindow put it.
    if (owner && m_template) {
        const win::RECT at = dialogUnitsToPixels(m_template->x, m_template->y, 0, 0);
        win::SetWindowPos(HANDLE(), nullptr, at.left, at.top, 0, 0,
            win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }
    // The surface is made after attach because it needs this window's handle as its parent; the
    // client rectangle starts at 0,0, so right and bottom are the width and height.
    m_surface = std::make_unique<FORMSURFACE>(*this, client.right, client.bottom, m_template, *m_formFont);
}

win::HWND DATAWINDOW::controlParentHandle() const
{
    // Before the surface exists, that is during construction, the data window's own handle serves
    // as the control parent.
    return m_surface ? m_surface->HANDLE() : HANDLE();
}

win::LRESULT DATAWINDOW::DISPATCH(EVENT& event)
{
    // Messages the surface forwards carry the surface's handle, so they skip this block and go
    // straight to WINDOW::DISPATCH.
    if (event.HWND() == HANDLE()) {
        switch (event.MESSAGE()) {
        case win::WM_PAINT:
            // The form surface covers the canvas and paints it.
            win::ValidateRect(event.HWND(), nullptr);
            return 0;
        // LPARAM holds the new client width in its low word and the height in its high word; the
        // break lets the base class handle the message too.
        case win::WM_SIZE:
            if (m_surface)
                win::MoveWindow(m_surface->HANDLE(), 0, 0, win::LOWORD(event.LPARAM()),
                    win::HIWORD(event.LPARAM()), win::TRUE);
            break;
        default:
            break;
        }
    }
    return WINDOW::DISPATCH(event);
}

void DATAWINDOW::VIEWFORM()
{
    if (m_surface)
        m_surface->SHOW(win::SW_SHOW);
}

// Returns the first EDIT child whose hyperlabel name matches case-insensitively, so "name" finds
// "NAME"; edits without a hyperlabel never match.
EDIT* DATAWINDOW::field(std::string_view name) const
{
    const auto sameName = [name](std::string_view other) {
        // std::ranges::equal also requires equal lengths, so a prefix does not match.
        return std::ranges::equal(name, other, [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
    };
    for (WINDOW* child : GETALLCHILDREN()) {
        auto* edit = dynamic_cast<EDIT*>(child);
        if (edit && edit->HYPERLABEL() && sameName(edit->HYPERLABEL()->NAMESYM))
            return edit;
    }
    return nullptr;
}

std::optional<std::string> DATAWINDOW::FIELDGET(std::string_view name) const
{
    const EDIT* edit = field(name);
    return edit ? std::optional(edit->TEXTVALUE()) : std::nullopt;
}

bool DATAWINDOW::FIELDPUT(std::string_view name, std::string_view value)
{
    EDIT* edit = field(name);
    if (edit)
        edit->setTextValue(value);
    // False means no such field exists; the value is then dropped.
    return edit != nullptr;
}

void DATAWINDOW::DESTROY()
{
    // The surface is destroyed before the data window's own window.
    if (m_surface)
        m_surface->DESTROY();
    WINDOW::DESTROY();
}

DIALOGWINDOW::DIALOGWINDOW(WINDOW* owner, const RESOURCEID& form, bool modal)
    : WINDOW(owner)
    , m_template(form.dialogTemplate)
    , m_formFont(fontOf(form.dialogTemplate))
    , m_modal(modal)
{
    keepFont(m_formFont);
    const win::RECT client = pixelSizeOf(m_template);
    const win::SIZE outer = outerSize(kDialogStyle, client);
    attach(createLibraryWindow(
               owner, kDialogStyle, 0, outer.cx, outer.cy, m_template ? m_template->caption.c_str() : ""),
        false);
    if (m_template)
        createTemplateControls(HANDLE(), *m_template, *m_formFont);
    makeDialog();
}

win::LRESULT DIALOGWINDOW::DISPATCH(EVENT& event)
{
    if (event.HWND() == HANDLE()) {
        // Escape's IDCANCEL ends the dialog unless a Cancel button object
        // answers it; the close box asks QUERYCLOSE first.
        const bool cancel = event.MESSAGE() == win::WM_COMMAND
            && event.WPARAM() == static_cast<win::WPARAM>(win::IDCANCEL)
            && !dynamic_cast<CONTROL*>(GetObjectByHandle(reinterpret_cast<win::HWND>(event.LPARAM())));
        // An IDCANCEL whose lParam belongs to no CONTROL object, such as Escape's with lParam 0,
        // ends the dialog with result 0.
        if (cancel) {
            ENDDIALOG(0);
            return 0;
        }
        if (event.MESSAGE() == win::WM_CLOSE) {
            // The guard tells whether QUERYCLOSE deleted the dialog, so ENDDIALOG runs only on a
            // live object; WM_CLOSE is answered with 0 in every case and never reaches the base
            // class.
            const WindowGuard<DIALOGWINDOW> self(*this);
            if (QUERYCLOSE(event) && self)
                ENDDIALOG(0);
            return 0;
        }
    }
    return WINDOW::DISPATCH(event);
}

void DIALOGWINDOW::SHOW(int showState)
{
    // A modeless dialog is only shown; SHOW returns at once.
    if (!m_modal) {
        WINDOW::SHOW(showState);
        return;
    }
    win::ModalCall call;
    call.kind = "DIALOGWINDOW";
    call.caption = CAPTION();
    // A handler may delete the dialog while it runs: then it ends with 0.
    const WindowGuard<DIALOGWINDOW> self(*this);
    // The lambda disables the owner, shows the dialog, and waits until ENDDIALOG clears m_running,
    // the object is deleted, or its handle is gone.
    const win::ModalAnswer answer = win::runModal(call, [this, &self, showState] {
        const win::HWND owner = OWNER() ? OWNER()->HANDLE() : nullptr;
        const win::ModalLoopScope modalLoop(HANDLE(), owner);
        if (owner)
            win::EnableWindow(owner, win::FALSE);
        WINDOW::SHOW(showState);
        m_running = true;
        while (self && m_running && HANDLE())
            win::WaitMessage();
        // The owner is enabled again on every way out of the wait.
        if (owner)
            win::EnableWindow(owner, win::TRUE);
        // If the dialog object was deleted, its m_result cannot be read, and the answer is 0.
        return win::ModalAnswer{self ? m_result : 0, {}};
    });
    if (self)
        m_result = answer.result;
}

void DIALOGWINDOW::ENDDIALOG(int result)
{
    // Clearing m_running lets the wait in SHOW end once it next wakes; HIDE takes the dialog off
    // the screen without destroying it.
    m_result = result;
    m_running = false;
    HIDE();
}

} // namespace gui
