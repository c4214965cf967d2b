// What the shell, the dialogs and the views ask of the program's main data
// window, without knowing its class: its window, the methods the shell
// forwards to it (language, tooltips, colours, size, and the Actions menu's
// commands), and what the views and the result printout read of it (the file
// slots, the busy state's controls, the icon button, the three panes).
#pragma once

#include <string>

namespace gui {
class MULTILINEEDIT;
class WINDOW;
} // namespace gui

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

    // The file slots: the full paths of the NTv2 input, the shapefile and the
    // NTv2 output, empty while a slot is free.
    virtual const std::string& _CDATEINTV2() const = 0;
    virtual const std::string& _CDATEISHAPE() const = 0;
    virtual const std::string& _CDATEIPOLY() const = 0;

    // The busy state: the window's conditional controls, the shell's menu,
    // its system menu and minimise box off, and on again (the icon button
    // shown again).
    virtual void CONTROLSAUSSCHALTEN() = 0;
    virtual void CONTROLSEINSCHALTEN() = 0;
    // The icon button, which a long painting blinks by hiding and showing it.
    virtual gui::WINDOW& iconButton() = 0;
    // Lets the user choose a finished output file and reads it into the output
    // slot (with `openViews` false the views are not opened again).
    virtual void BUTLESENPOLY(bool openViews) = 0;
    // The three text panes: 1 NTv2 input, 2 shapefile, 3 NTv2 output; null
    // for another number.
    virtual gui::MULTILINEEDIT* pane(int number) = 0;
};

// The main data window while it exists, else null. Not owned here: the data
// window's window owns it, and the data window sets this when it is made and
// clears it when it goes; the shell clears it when it ends the data window.
// Whoever forwards to it checks first that it is there.
extern MainWindow* g_mainWin;

} // namespace frame
