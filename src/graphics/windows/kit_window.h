// What every painting kit window shares: one drawing context for its whole
// life, the full repaint (PAINTNEW), the exposure that copies from the
// refresh bitmap instead of painting (EXPOSE), the pause while the frame is
// dragged, and the kit timer.
//
// KitWindowCore holds the fields and the steps; the two families of kit
// windows (the plain top and child windows, the transparent data and dialog
// windows) derive from it and fill in where they differ: whether a hidden
// window paints, how the child windows are refreshed, and the rest of the
// window messages. KitWindow joins such a family to a window class of the
// GUI class library.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "graphics/windows/kit_control.h"
#include "gui/drawing/brush.h"
#include "gui/windows/event.h"
#include "gui/windows/window.h"
#include "win/window.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace gui {
class CONTROL;
}

namespace graphics {

// Visits the child windows of `parent` in z-order, topmost first, and stops
// at the first one that has no object of the GUI class library.
template<typename Visit> void forEachChildObject(win::HWND parent, Visit visit)
{
    for (win::HWND child = win::GetWindow(parent, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        gui::WINDOW* object = gui::WINDOW::GetObjectByHandle(child);
        if (!object)
            return;
        visit(child, *object);
    }
}

// The box of a control in its owner's canvas.
gui::BOUNDINGBOX boxOf(const gui::WINDOW& control);
// Whether the control's box and the area overlap (CONTROLSHARESAREA).
bool sharesArea(const gui::WINDOW& control, const gui::BOUNDINGBOX& area);
// A fixed text, radio button or check box: the controls that draw without a
// background of their own on a kit window.
bool isTransparentStatic(const gui::WINDOW& control);

class KitWindowCore : public KitDevice, public KitControl {
public:
    ~KitWindowCore() override;
    KitWindowCore(const KitWindowCore&) = delete;
    KitWindowCore& operator=(const KitWindowCore&) = delete;

    // The window's drawing context; null once the window is destroyed.
    std::unique_ptr<GRAPHICS> _OGRAPHICS;
    // Always a screen device.
    int _NDEVICETYP = kScreenDevice;

    // Hooks for derived windows: PAINT draws the picture through _OGRAPHICS,
    // TIMEREVENT runs on every tick of the kit timer with its interval.
    virtual void PAINT() { }
    virtual void TIMEREVENT(uint32_t) { }
    // Starts the kit timer (identifier GTIMER_ID) with the interval, or stops
    // it with 0; a second start replaces the interval.
    void SETTIMER(uint32_t milliseconds);
    // Brings the drawing area and the refresh bitmap up to date, clips to the
    // area, paints (PAINT) and refreshes the child windows over the picture.
    // Nothing is painted when the area is 10 pixels or less in a direction.
    void PAINTNEW() override;

    // The brush in the background colour of the drawing context.
    gui::BRUSH* BACKGROUND() const { return m_background.get(); }

    // KitDevice
    GRAPHICS* drawingContext() const override { return _OGRAPHICS.get(); }
    int deviceType() const override { return _NDEVICETYP; }
    gui::DIMENSION canvasSize() const override;
    // The height of the window's toolbar when it has buttons; 0 without.
    win::LONG ownToolbarHeight() const override;
    // Draws with a device context of the window that holds the controls (a
    // data window's form surface), in the kit's y-up mapping. The context is
    // kept from one drawing to the next, so the clip region of a repaint
    // holds for the drawings that follow it.
    void DRAW(OBJECTSHAPE& object) override;
    void setBackgroundColour(win::COLORREF colour) override;
    std::shared_ptr<gui::POINTER> devicePointer() const override { return m_window.sharedPointer(); }
    void setDevicePointer(std::shared_ptr<gui::POINTER> pointer) override
    {
        m_window.setPointer(std::move(pointer));
    }

protected:
    // `window` is the GUI library part of the same object.
    explicit KitWindowCore(gui::WINDOW& window);

    gui::WINDOW& window() const { return m_window; }
    // The window whose children are the controls, and on which the picture is.
    win::HWND controlHolder() const { return m_window.controlParentHandle(); }

    // The steps the joined window class runs around its base class's methods.
    void startDrawing();
    void exposeArea(const gui::EXPOSEEVENT* event);
    virtual void releaseResources();
    virtual win::LRESULT followMessage(const gui::EVENT& event, win::LRESULT result) = 0;
    virtual void activationChanged(bool) { }
    virtual void controlEnabledChanged(gui::CONTROL&, bool) { }

    // The messages both families answer alike: the sizing flag, a repaint
    // after restore or maximise, and the ticks of the kit timer.
    void followSharedMessage(const gui::EVENT& event);

    // Where the families differ.
    virtual bool mayPaint() const = 0;
    virtual void refreshChildren() = 0;
    virtual void refreshExposedChildren(const gui::BOUNDINGBOX& area) = 0;

    // The canvas size of the last full repaint that EXPOSE started; -1 until
    // the first.
    int32_t _NLASTWIDTH = -1;
    int32_t _NLASTHEIGHT = -1;
    uint32_t _NTIMERMS = 0;
    // The frame is being dragged: exposures paint nothing.
    bool _LSIZING = false;

private:
    gui::WINDOW& m_window;
    win::HDC m_dc = nullptr; // from GetDC, released by releaseResources
    std::unique_ptr<gui::BRUSH> m_background;
};

// A window class of the GUI class library (Base) with the repaint protocol of
// a family of kit windows (Family, derived from KitWindowCore).
template<typename Base, typename Family> class KitWindow : public Base, public Family {
public:
    template<typename... Args>
    explicit KitWindow(Args&&... args)
        : Base(std::forward<Args>(args)...)
        , Family(static_cast<gui::WINDOW&>(*this))
    {
        this->startDrawing();
    }
    ~KitWindow() override { KitWindow::DESTROY(); }

    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        const win::LRESULT result = Base::DISPATCH(event);
        return this->followMessage(event, result);
    }
    void EXPOSE(gui::EXPOSEEVENT* event) override
    {
        Base::EXPOSE(event);
        this->exposeArea(event);
    }
    void ACTIVATE(gui::EVENT& event) override
    {
        this->activationChanged(true);
        Base::ACTIVATE(event);
    }
    void DEACTIVATE(gui::EVENT& event) override
    {
        this->activationChanged(false);
        Base::DEACTIVATE(event);
    }
    void controlStateChanged(gui::CONTROL& control, bool enabled) override
    {
        Base::controlStateChanged(control, enabled);
        this->controlEnabledChanged(control, enabled);
    }
    // Releases the drawing context and stops the kit timer, then destroys the
    // window. No collection is forced afterwards: nothing is left to collect,
    // the drawing context and its GDI objects are already released.
    void DESTROY() override
    {
        this->releaseResources();
        Base::DESTROY();
    }
};

} // namespace graphics
