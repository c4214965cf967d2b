// Helpers for the tests of the kit windows: a test window that records its
// repaints, children that record GWM_REPAINT, a window that answers the kit's
// messages itself, pixels of a window's surface, and pumping the paint cycle.
#pragma once

#include "graphics/context/kit_functions.h"
#include "graphics/windows/kit_control.h"
#include "graphics/windows/kit_messages.h"
#include "gui/windows/app_window.h"
#include "gui/windows/window.h"
#include "pump_until.h"
#include "win/gdi.h"
#include "win/paint/paint_cycle.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kittest {

using Log = std::vector<std::string>;

using testsupport::pumpUntil;

// Gives the window the keyboard focus; its top-level window is activated on
// the way, which takes the loop.
inline bool focus(win::HWND hwnd)
{
    win::SetFocus(hwnd);
    return pumpUntil([hwnd] { return win::GetFocus() == hwnd; });
}

// Whether the window waits for a paint.
inline bool isInvalid(win::HWND hwnd)
{
    win::RECT update;
    return win::GetUpdateRect(hwnd, &update, win::FALSE) != win::FALSE;
}

// A pixel of the window's surface, client coordinates from the top.
inline win::COLORREF surfacePixel(win::HWND hwnd, int x, int y)
{
    const win::HDC hdc = win::GetDC(hwnd);
    const win::COLORREF colour = win::GetPixel(hdc, x, y);
    win::ReleaseDC(hwnd, hdc);
    return colour;
}

// Paints over the whole client area, as another window would.
inline void fillSurface(win::HWND hwnd, win::COLORREF colour)
{
    const win::HDC hdc = win::GetDC(hwnd);
    win::RECT client;
    win::GetClientRect(hwnd, &client);
    const win::HBRUSH brush = win::CreateSolidBrush(colour);
    win::FillRect(hdc, &client, brush);
    win::DeleteObject(brush);
    win::ReleaseDC(hwnd, hdc);
}

// An exposure of an area in canvas coordinates (y upwards).
inline gui::EXPOSEEVENT exposure(win::HWND hwnd, gui::BOUNDINGBOX area)
{
    return gui::EXPOSEEVENT(gui::EVENT(hwnd, win::WM_PAINT, 0, 0), area);
}

// A child window with an object of the library; `kit` makes it one that
// repaints itself, which records GWM_REPAINT in the log.
template<bool kit> class RecordingChild : public gui::WINDOW {
public:
    RecordingChild(gui::WINDOW& owner, Log& log, std::string name, gui::BOUNDINGBOX box, bool visible = true)
        : WINDOW(&owner)
        , m_log(&log)
        , m_name(std::move(name))
    {
        attach(gui::createLibraryWindow(&owner, win::WS_CHILD | (visible ? win::WS_VISIBLE : 0), 0,
                   box.size.width, box.size.height),
            false);
        setOrigin(box.origin);
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (graphics::isRepaintRequest(event.MESSAGE(), event.WPARAM()))
            m_log->push_back(m_name + ":GWM_REPAINT");
        return WINDOW::DISPATCH(event);
    }

protected:
    Log* m_log;
    std::string m_name;
};

class FakeKitControl : public RecordingChild<true>, public graphics::KitControl {
public:
    using RecordingChild::RecordingChild;
    void PAINTNEW() override { m_log->push_back(m_name + ":PAINTNEW"); }
};

using PlainChild = RecordingChild<false>;

// A window of no object: it ends a child walk.
inline win::HWND childWithoutObject(gui::WINDOW& owner)
{
    return gui::createLibraryWindow(&owner, win::WS_CHILD | win::WS_VISIBLE, 0, 10, 10);
}

// A kit window for tests: it records PAINTNEW, PAINT, GWM_REPAINT and the
// timer ticks, and its picture is the canvas in one colour.
template<typename Kit> class TestWindow : public Kit {
public:
    template<typename... Args>
    explicit TestWindow(Log& log, std::string name, Args&&... args)
        : Kit(std::forward<Args>(args)...)
        , m_log(&log)
        , m_name(std::move(name))
    { }

    void PAINT() override
    {
        m_log->push_back(m_name + ":PAINT");
        if (paint)
            paint(*this->_OGRAPHICS);
    }
    void PAINTNEW() override
    {
        m_log->push_back(m_name + ":PAINTNEW");
        Kit::PAINTNEW();
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (graphics::isRepaintRequest(event.MESSAGE(), event.WPARAM()))
            m_log->push_back(m_name + ":GWM_REPAINT");
        return Kit::DISPATCH(event);
    }
    void TIMEREVENT(uint32_t milliseconds) override { ticks.push_back(milliseconds); }

    int paints() const
    {
        int count = 0;
        for (const std::string& entry : *m_log)
            count += entry == m_name + ":PAINT";
        return count;
    }

    using Kit::_LSIZING;
    using Kit::_NLASTHEIGHT;
    using Kit::_NLASTWIDTH;
    using Kit::_NTIMERMS;

    std::function<void(graphics::GRAPHICS&)> paint;
    std::vector<uint32_t> ticks;

private:
    Log* m_log;
    std::string m_name;
};

// What AnsweringWindow answers itself.
inline constexpr win::LRESULT kBaseAnswer = 77;

// A library window that answers the messages of a kit window's tables (and
// `more`) itself, so that a test can tell the kit's result from its own and
// nothing is really sized.
template<typename Base, win::UINT... more> class AnsweringWindow : public Base {
public:
    using Base::Base;
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        for (const win::UINT answered : {win::WM_SIZING, win::WM_EXITSIZEMOVE, win::WM_SYSCOMMAND,
                 win::WM_TIMER, win::WM_NCACTIVATE, win::WM_ERASEBKGND, more...}) {
            if (event.MESSAGE() == answered)
                return kBaseAnswer;
        }
        return Base::DISPATCH(event);
    }
};

// A picture of one colour.
inline std::function<void(graphics::GRAPHICS&)> solid(win::COLORREF colour)
{
    return [colour](graphics::GRAPHICS& g) {
        g.SETBACKGROUNDCOLOR(gui::COLOR(colour));
        g.PAINTERASECANVAS();
    };
}

// Sets the runtime's version code for one test.
class RuntimeVersion {
public:
    explicit RuntimeVersion(win::WORD code)
        : m_saved(graphics::g_runtimeVersion)
    {
        graphics::g_runtimeVersion = code;
    }
    ~RuntimeVersion() { graphics::g_runtimeVersion = m_saved; }
    RuntimeVersion(const RuntimeVersion&) = delete;
    RuntimeVersion& operator=(const RuntimeVersion&) = delete;

private:
    win::WORD m_saved;
};

} // namespace kittest
