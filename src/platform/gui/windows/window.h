// WINDOW: the GUI class library's base of every window and control object.
// An object owns one window handle; every message of that window reaches the
// object's DISPATCH, which hands the message on to the window's previous
// procedure (or DefWindowProcA) and raises the hooks (EXPOSE, RESIZE, mouse,
// activation, button clicks, edits' focus changes, sliders' moves).
//
// Coordinates are y-up: a window's ORIGIN is its lower-left corner, measured
// from the lower-left corner of the canvas it lies in: its parent's client
// area for a child, its owner's canvas for an owned top-level window (a
// dialog over the shell; the new owner's after SetWindowLongA(GWL_HWNDPARENT)),
// the screen for a window without owner.
//
// Closing: a user's close (close box, Alt+F4, the window manager, the system
// menu) and ENDWINDOW come to the window as WM_CLOSE. QUERYCLOSE decides;
// when it allows, CLOSE runs and the window is destroyed (DESTROY) at once.
// The window layer refuses a user's close while the window is disabled or a
// modal loop runs above it (win/window/user_close.h); ENDWINDOW is never
// refused. Who owns the object: the program (a member, a local, a
// unique_ptr), or the window itself (makeOwnedByWindow below), which
// releases it after the window is destroyed, once control is back in the
// application's loop, never while one of its methods runs. Code that pumps
// events holds a WindowGuard (window_guard.h) to learn whether its object
// is still there afterwards.
#pragma once

#include "gui/drawing/font.h"
#include "gui/drawing/geometry.h"
#include "gui/windows/event.h"
#include "gui/windows/show_states.h"
#include "win/core/basic_types.h"
#include "win/window/window_class.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gui {

class CONTROL;
class DRAWOBJECT;
class HELPDISPLAY;
class ICON;
class MENU;
class POINTER;
class STATUSBAR;
class TOOLBAR;
struct DialogTemplate;
class SCROLLEVENT;
class WINDOWSCROLLBAR;

class WINDOW {
public:
    virtual ~WINDOW();
    WINDOW(const WINDOW&) = delete;
    WINDOW& operator=(const WINDOW&) = delete;

    // The object of a window handle, or null.
    static WINDOW* GetObjectByHandle(win::HWND hwnd);

    win::HWND HANDLE() const { return m_hwnd; }
    // The window object this one belongs to; null for a window of the
    // application.
    WINDOW* OWNER() const { return m_owner; }
    // The window whose client area holds this window's controls: the window
    // itself, or a data window's form surface.
    virtual win::HWND controlParentHandle() const { return m_hwnd; }
    // The dialog template the window's controls come from; null for none.
    virtual const DialogTemplate* formTemplate() const { return nullptr; }

    // Every message of the window. The result goes back to the sender.
    virtual win::LRESULT DISPATCH(EVENT& event);
    // The value the current message returns when a hook sets it.
    win::LRESULT EventReturnValue = 0;

    // Hooks; empty here but RESIZE, which fills the canvas with the controls
    // that ask for it (fillOwnerControls).
    virtual void EXPOSE(EXPOSEEVENT* event);
    virtual void RESIZE(EVENT& event);
    // The mouse over the window's client area: a button pressed or released
    // (left, right or middle), or a move.
    virtual void MOUSEBUTTONDOWN(MOUSEEVENT& event);
    virtual void MOUSEBUTTONUP(MOUSEEVENT& event);
    virtual void MOUSEMOVE(MOUSEEVENT& event);
    virtual void ACTIVATE(EVENT& event);
    virtual void DEACTIVATE(EVENT& event);
    // A push button of this window was clicked: runs the method named like
    // the button's hyperlabel, when there is one.
    virtual void BUTTONCLICK(CONTROL& button);
    // An edit control of this window gained or lost the focus.
    virtual void EDITFOCUSCHANGE(EDITFOCUSCHANGEEVENT& event);
    // A slider of this window tells of a move (see SLIDEREVENT).
    virtual void HORIZONTALSLIDE(SLIDEREVENT& event);
    // A control of this window was enabled or disabled (`enabled` is what
    // was asked; see TEXTCONTROL); nothing here.
    virtual void controlStateChanged(CONTROL& control, bool enabled);
    // An item of the window's menu is selected: its label's description
    // (empty for an item without one); empty too when the menu closes.
    // Nothing here.
    virtual void MENUSELECT(std::string_view description);

    // Destroys the window; safe to call again. The destructor calls it.
    virtual void DESTROY();

    // The class name that the window's language-file sections are named
    // after ("WINSHELL" reads WINSHELL_STRING): each class of the library
    // and of the program that reads texts gives its own.
    virtual std::string_view CLASSNAME() const { return "WINDOW"; }

    // Closing (see the top of this file). QUERYCLOSE: TRUE lets the window
    // close; here always. CLOSE: the window closes; nothing here.
    virtual bool QUERYCLOSE(EVENT& event);
    virtual void CLOSE(EVENT& event);
    // Asks the window to close as the user's close does, but never refused
    // by the layer. With `now` the close has run when ENDWINDOW returns;
    // otherwise WM_CLOSE is posted and the message loop runs it.
    void ENDWINDOW(bool now = false);
    // Whether the object is still there; see window_guard.h.
    std::shared_ptr<const bool> lifeToken() const { return m_alive; }

    // Geometry in the library's y-up coordinates.
    POINT ORIGIN() const;
    void setOrigin(const POINT& origin);
    DIMENSION SIZE() const;
    void setSize(const DIMENSION& size);
    // The client area: origin (0, 0) and the client size.
    BOUNDINGBOX CANVASAREA() const;
    // The whole window in its canvas.
    BOUNDINGBOX WINDOWAREA() const;

    bool ISVISIBLE() const;
    bool ISICONIC() const;
    // Maximised: a top-level window on the screen, a document window inside
    // its shell's client window.
    bool ISZOOMED() const;
    bool ISENABLED() const;
    // Shows the window in one of the library's show states (show_states.h).
    virtual void SHOW(int showState = SHOWNORMAL);
    void HIDE();
    virtual void ENABLE();
    virtual void DISABLE();
    // Invalidates the whole window with erasing (a data window's form surface
    // too); the EXPOSE that follows comes from the message loop, never from
    // inside this call.
    void REPAINT();
    // Paints what is invalid now (UpdateWindow): the EXPOSE runs inside the
    // call.
    void UPDATE();
    void SETFOCUS();

    std::string CAPTION() const;
    void setCaption(std::string_view caption);

    // The menu shown as the window's bar, with its accelerators; null for
    // none. Assigning attaches it (again, so that changed captions show). A
    // menu command or accelerator runs the window's method named like the
    // item's hyperlabel.
    const std::shared_ptr<gui::MENU>& menu() const { return m_menu; }
    void setMenu(std::shared_ptr<gui::MENU> menu);

    // The mouse pointer over the window's client area; null: the class's.
    // Assigning shows it at once when the mouse is over the window.
    POINTER* pointer() const { return m_pointer.get(); }
    const std::shared_ptr<POINTER>& sharedPointer() const { return m_pointer; }
    void setPointer(std::shared_ptr<POINTER> pointer);

    // Switches window-style bits on or off.
    void SETSTYLE(win::DWORD bits, bool on = true);
    void SETEXSTYLE(win::DWORD bits, bool on = true);
    win::DWORD style() const;

    // The caption's icons (WM_SETICON): ICON the big one, ICONSM the small
    // one; the window keeps them while it shows them. Null: none.
    const std::shared_ptr<gui::ICON>& ICON() const { return m_icons[1]; }
    void setIcon(std::shared_ptr<gui::ICON> icon);
    const std::shared_ptr<gui::ICON>& ICONSM() const { return m_icons[0]; }
    void setIconSm(std::shared_ptr<gui::ICON> icon);
    // To the top of the others; a top-level window is activated as well.
    void TOTOP();
    // Switch the caption's maximise and minimise boxes. Before the window is
    // first shown the window manager leaves a switched-off box out; after
    // that it may still show it, but the box does nothing.
    void ENABLEMAXBOX(bool enable = true);
    void ENABLEMINBOX(bool enable = true);
    // Switch the frame of a child window (a data window in its owner's
    // canvas): off takes the frame styles away (WS_BORDER, WS_DLGFRAME,
    // WS_THICKFRAME, and the edges WS_EX_CLIENTEDGE, WS_EX_STATICEDGE,
    // WS_EX_WINDOWEDGE, WS_EX_DLGMODALFRAME), on gives it the thin line
    // (WS_BORDER). A top-level window keeps the frame its caption and the
    // window manager need.
    void ENABLEBORDER(bool enable = true);

    // The window's child windows that have objects (its controls, on a data
    // window's form surface), in the order they were made.
    std::vector<WINDOW*> GETALLCHILDREN() const;

    // The window's font; null until one is assigned. Assigning sends it
    // (WM_SETFONT) to every control of the window; a control's own
    // assignment sends it to that control only.
    const std::shared_ptr<gui::FONT>& FONT() const { return m_font; }
    virtual void setFont(std::shared_ptr<gui::FONT> font);
    // Assigns the font as setFont does and repaints the window, so that the
    // new font shows at once.
    void CHANGEFONT(std::shared_ptr<gui::FONT> font);
    // The size of the text in the window's font (without one, the default
    // GUI font), in pixels: the widest line and the height of all lines.
    // Lines end at line feeds (a CR before one is no character); an empty
    // text is one empty line, and a text that ends in a line feed ends in
    // an empty line.
    DIMENSION SIZETEXT(std::string_view text) const;

    // Draws the object in the window's canvas (a data window's form surface)
    // now; called from EXPOSE, it is repainted with the window.
    void DRAW(const DRAWOBJECT& object);

    // The help display of the window, or null. The window owns it: a new one
    // replaces the one before, which is destroyed, and DESTROY destroys it.
    gui::HELPDISPLAY* HELPDISPLAY() const { return m_helpDisplay.get(); }
    void setHelpDisplay(std::unique_ptr<gui::HELPDISPLAY> helpDisplay);

    // Methods that a hyperlabel or a command runs by name (upper case).
    bool hasMethod(std::string_view name) const;
    // Runs it; false when there is none.
    bool callMethod(std::string_view name);

    // The library's window class, whose procedure hands every message to the
    // window's object.
    static const char* windowClassNameForLibrary();

    // The status bar at the bottom of the client area, or null. The window
    // owns it: a new one replaces the one before, which is destroyed, and
    // DESTROY destroys it; the window forwards its WM_SIZE so that the bar
    // follows. CANVASAREA stays the whole client area: a child that fills
    // the canvas leaves the bar's strip (SM_CYMENU high) free.
    gui::STATUSBAR* STATUSBAR() const { return m_statusBar.get(); }
    void setStatusBar(std::unique_ptr<gui::STATUSBAR> statusBar);

    // The toolbar at the top of the client area, or null. The window owns
    // it as it owns the status bar (a new one replaces the one before, which
    // is destroyed) and forwards its WM_SIZE; assigning makes the toolbar's
    // control. CANVASAREA stays the whole client area; the toolbar's
    // CLIENTAREA is the canvas below it. A click on a button runs the
    // method named like the label the window's menu has for its id.
    gui::TOOLBAR* TOOLBAR() const { return m_toolbar.get(); }
    void setToolbar(std::unique_ptr<gui::TOOLBAR> toolbar);
    // Lays out what the window keeps beside its toolbar, after a toolbar was
    // assigned; nothing here.
    virtual void toolbarChanged() { }

    // Moves the controls that follow their owner's size (CONTROL's
    // OWNERALIGNMENT) by the change of the canvas height since the last
    // call, and keeps the height for the next. Every WM_SIZE but a
    // minimise calls it; so does a control given an alignment.
    void alignControls();

    // Tab controls (gui/controls/tab_control.h). TABSELECT: the user selected
    // another tab of one of the window's tab controls, which shows its page
    // already; the event is the control's WM_NOTIFY (TCN_SELCHANGE). Nothing
    // here. fillOwnerControls: gives every control of the window whose
    // OWNERALIGNMENT is OA_FILL the whole canvas; RESIZE calls it, so a
    // window that holds its RESIZE back keeps such controls still meanwhile.
    virtual void TABSELECT(EVENT& event);
    void fillOwnerControls();

    // Disables or enables at once every control registered as conditional.
    void DISABLECONDITIONALCONTROLS();
    void ENABLECONDITIONALCONTROLS();
    // Disables every conditional control but those that are to stay on,
    // which are never switched off on the way.
    void DISABLECONDITIONALCONTROLS(std::span<CONTROL* const> stayingOn);
    void addConditionalControl(CONTROL& control);
    void removeConditionalControl(CONTROL& control);

    // The window's own scroll bars (scroll_bar.h). TRUE shows the bar, made
    // on first use with the range 0 to 100, and gives it; FALSE removes it
    // and gives null. Showing or removing a bar changes the canvas, which
    // the window hears of at once (RESIZE). The user's scrolling raises
    // HORIZONTALSCROLL or VERTICALSCROLL; here they move the window's bar to
    // the event's POSITION.
    std::shared_ptr<WINDOWSCROLLBAR> ENABLEHORIZONTALSCROLL(bool on);
    std::shared_ptr<WINDOWSCROLLBAR> ENABLEVERTICALSCROLL(bool on);
    virtual void HORIZONTALSCROLL(SCROLLEVENT& event);
    virtual void VERTICALSCROLL(SCROLLEVENT& event);
    // Fills the canvas (a data window's form surface) with the window's
    // background, its class brush.
    void CANVASERASE();

private:
    std::shared_ptr<WINDOWSCROLLBAR> enableScroll(int bar, bool on);
    // WM_HSCROLL or WM_VSCROLL of the window's own bar.
    void windowScroll(const EVENT& event);
    std::shared_ptr<WINDOWSCROLLBAR> m_scrollBars[2]; // win::SB_HORZ, win::SB_VERT

protected:
    explicit WINDOW(WINDOW* owner);

    // Makes this object the one of `hwnd`. With `subclass`, the window's
    // current procedure becomes the default processing of its messages and
    // the library's procedure takes its place; otherwise the window's class
    // procedure is the library's and the default is DefWindowProcA.
    void attach(win::HWND hwnd, bool subclass);
    // Keeps the font as FONT() without sending it anywhere.
    void keepFont(std::shared_ptr<gui::FONT> font) { m_font = std::move(font); }
    // The processing that DISPATCH hands a message on to.
    win::LRESULT defaultProcessing(const EVENT& event);
    // Makes the window a dialog of the layer's dialog manager (its keys and
    // default push button, win/dialogs/dialog_manager.h) once its controls
    // are made; its default processing becomes DefDlgProcA.
    void makeDialog();

    void registerMethod(std::string name, std::function<void()> method);
    // The owner of a window object made before its owner was known (a toolbar).
    void setOwnerWindow(WINDOW* owner) { m_owner = owner; }

    // Moves the object over to `replacement`, a window made to take this
    // one's place: the old window gets its own procedure back, leaves the
    // library and is destroyed; the new one's messages reach this object.
    void replaceWindow(win::HWND replacement);

    // WM_PAINT of this window: BeginPaint, the EXPOSE of `painter` with the
    // update area, EndPaint.
    win::LRESULT paintFor(EVENT& event, WINDOW& painter);
    // The expose event of an area of this window's client rectangle.
    EXPOSEEVENT exposeEventOf(const EVENT& event, const win::RECT& area) const;

private:
    static win::LRESULT windowProcedure(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
    void detach();
    // WM_CLOSE of the window itself: QUERYCLOSE, CLOSE, DESTROY.
    void closeWindow(EVENT& event);
    // Places the window in the middle of its canvas.
    void centreInCanvas();
    // The canvas this window's origin counts from: its top-left corner on the
    // screen and its size.
    struct Canvas {
        win::POINT screenTopLeft;
        win::LONG height = 0;
        win::LONG width = 0;
    };
    Canvas canvasAround() const;
    // The window whose client area an owned top-level window's canvas is; null
    // without owner (the screen).
    win::HWND ownerCanvas() const;
    // Where SetWindowPos puts the window for a y-up origin and height.
    win::POINT canvasTopLeft(const POINT& origin, win::LONG height) const;
    win::LRESULT paintMessage(EVENT& event);
    // A mouse message as the hook of its kind.
    void mouseMessage(const EVENT& event);
    // A control's notification that raises a hook of its owner: a button's
    // click, an edit's focus change; false for any other.
    bool controlNotification(const EVENT& event);
    void slideMessage(const EVENT& event);
    win::LRESULT controlColourMessage(EVENT& event);
    // WM_COMMAND of a menu item or an accelerator; WM_MENUSELECT.
    void menuCommand(const EVENT& event);
    void menuSelect(const EVENT& event);
    // WM_COMMAND from the window's toolbar: a menu command by its id.
    bool toolbarCommand(const EVENT& event);

    win::HWND m_hwnd = nullptr;
    WINDOW* m_owner = nullptr;
    win::WNDPROC m_previousProc = nullptr;
    bool m_subclassed = false;
    bool m_dialog = false;
    std::vector<std::pair<std::string, std::function<void()>>> m_methods;
    std::vector<CONTROL*> m_conditionalControls; // not owned
    std::shared_ptr<POINTER> m_pointer;
    std::unique_ptr<gui::STATUSBAR> m_statusBar;
    std::unique_ptr<gui::TOOLBAR> m_toolbar;
    std::shared_ptr<gui::MENU> m_menu;
    std::shared_ptr<gui::FONT> m_font;
    std::shared_ptr<gui::ICON> m_icons[2]; // small, big
    std::unique_ptr<gui::HELPDISPLAY> m_helpDisplay;
    // The control parent's canvas height at the last alignControls; -1 before.
    win::LONG m_alignedCanvasHeight = -1;
    // Set while a close runs, so that a second one waits for its answer.
    bool m_closing = false;
    // How many of the window's controls are being destroyed now: their
    // going moves the focus among the others, which is no user's doing, so
    // the controls' notifications raise no hooks meanwhile. The window's
    // own object may be half destroyed then (its members go first).
    int m_controlsGoing = 0;
    friend class CONTROL;
    // False once the object is gone; WindowGuards share it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Hands the object to its window, which owns it from now on: the object is
// released after the window is destroyed (by its close, DESTROY, or with its
// owner or parent), when control is back in the application's loop, or when
// the application ends. An object without a window is released the same
// way.
void handToWindow(std::unique_ptr<WINDOW> object);

// Makes a window object that its window owns (see handToWindow). Hold it
// through a WindowGuard where it may be gone.
template<class T, class... Args> T& makeOwnedByWindow(Args&&... args)
{
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *object;
    handToWindow(std::move(object));
    return made;
}

} // namespace gui
