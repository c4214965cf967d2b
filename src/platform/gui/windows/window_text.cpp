// A window's controls as objects, its font, and measuring text in it.
#include "gui/drawing/text_extent.h"
#include "gui/windows/control.h"
#include "gui/windows/window.h"
#include "win/gdi.h"
#include "win/window.h"

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// The child windows of `parent` in the order they were made: the window
// layer's handles count up as windows are made.
std::vector<win::HWND> childrenInCreationOrder(win::HWND parent)
{
    std::vector<win::HWND> children;
    for (win::HWND child = win::GetWindow(parent, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT))
        children.push_back(child);
    std::sort(children.begin(), children.end(), [](win::HWND a, win::HWND b) {
        return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    });
    return children;
}

} // namespace

std::vector<WINDOW*> WINDOW::GETALLCHILDREN() const
{
    std::vector<WINDOW*> objects;
    for (const win::HWND child : childrenInCreationOrder(controlParentHandle())) {
        if (WINDOW* object = GetObjectByHandle(child))
            objects.push_back(object);
    }
    return objects;
}

void WINDOW::setFont(std::shared_ptr<gui::FONT> font)
{
    // The controls take the new font before the old one may go.
    const std::shared_ptr<gui::FONT> before = std::exchange(m_font, std::move(font));
    const auto handle = reinterpret_cast<win::WPARAM>(m_font ? m_font->HANDLE() : nullptr);
    for (const win::HWND child : childrenInCreationOrder(controlParentHandle())) {
        WINDOW* object = GetObjectByHandle(child);
        if (auto* control = dynamic_cast<CONTROL*>(object))
            control->setFont(m_font);
        else if (!object) // a template's control that no object stands for
            win::SendMessageA(child, win::WM_SETFONT, handle, win::TRUE);
    }
}

void WINDOW::CHANGEFONT(std::shared_ptr<gui::FONT> font)
{
    setFont(std::move(font));
    REPAINT();
}

DIMENSION WINDOW::SIZETEXT(std::string_view text) const
{
    const win::HDC dc = win::GetDC(m_hwnd);
    const auto font
        = m_font ? static_cast<win::HGDIOBJ>(m_font->HANDLE()) : win::GetStockObject(win::DEFAULT_GUI_FONT);
    const win::HGDIOBJ before = win::SelectObject(dc, font);
    const DIMENSION size = textExtentOn(dc, text);
    win::SelectObject(dc, before);
    win::ReleaseDC(m_hwnd, dc);
    return size;
}

} // namespace gui
