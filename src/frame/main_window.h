// What the shell and the dialogs ask of the program's main data window,
// without knowing its class: its window, and the methods the shell forwards
// to it (language, tooltips, colours, size, and the Actions menu's commands).
#pragma once

namespace gui {
class WINDOW;
}

namespace frame {

class MainWindow {
public:
    virtual ~MainWindow() = default;

    // The data window's own window: focus, forwarded messages, ENDWINDOW.
    virtual gui::WINDOW& window() = 0;

    // Reads its texts anew in g_language.
    virtual void SPRACHE() = 0;
    // Switches its controls' tooltips after g_tooltips.
    virtual void TOOLTIPNEU() = 0;
    // Takes the window colours anew.
    virtual void FARBENNEU() = 0;
    // Fits itself into the shell's canvas.
    virtual void GROESSENEU() = 0;

    // The Actions menu's commands: print and save the result panes, show
    // the protocol file.
    virtual void BUTDRUCKERG() = 0;
    virtual void BUTSAVEERG() = 0;
    virtual void BUTEDITPROTODATEI() = 0;
};

// The main data window while it exists, else null. Not owned here: the data
// window's window owns it, and the data window sets this when it is made and
// clears it when it goes; the shell clears it when it ends the data window.
// Whoever forwards to it checks first that it is there.
extern MainWindow* g_mainWin;

} // namespace frame
