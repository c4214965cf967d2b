// GSHELLWINDOW: the kit's multiple-document frame. Its picture lies on the
// MDI client, which covers the frame's client area: the kit's procedure
// SHELLWINPROC on the client copies the picture from the refresh bitmap
// when the client paints and never lets it erase its background. Kit
// windows maximised inside the shell change size with the frame, so the
// shell passes the start and the end of its frame drags on to them; after a
// restore or maximise of the shell every kit child repaints.
#pragma once

#include "graphics/windows/gtopappwindow.h"
#include "gui/windows/shell_window.h"

namespace graphics {

// The repaint protocol of the shell.
class ShellWindowCore : public AppWindowCore {
public:
    // The sizing flag under the name other code reads it by: true from
    // WM_SIZING until WM_EXITSIZEMOVE.
    bool& _LRESIZEAKTIV = _LSIZING;

    // Copies the whole canvas from the refresh bitmap, or repaints in full
    // when there is none or the canvas size changed since the last full
    // repaint that an exposure or this call started.
    void INTERNREFRESH();

protected:
    using AppWindowCore::AppWindowCore;

    win::LRESULT followMessage(const gui::EVENT& event, win::LRESULT result) override;
    // Only while the shell is visible and not minimised; a flat toolbar is
    // repainted with the children.
    void refreshChildren() override;
    // The picture lies on the MDI client, which lies below the toolbar: the
    // canvas is the client's, and the drawing area has no strip.
    gui::DIMENSION canvasSize() const override;
    win::LONG ownToolbarHeight() const override { return 0; }
    // The frame's own children: the walk ends at the MDI client, which has
    // no object.
    win::HWND childWalkParent() const override { return window().HANDLE(); }

private:
    // Sends the messages to the kit windows among GETALLCHILDREN (those with
    // a full repaint), each pair to one window before the next.
    enum class Tell { Sizing, EndOfSizing, Both };
    void tellKitChildren(Tell what, bool maximisedOnly);
};

class GSHELLWINDOW : public KitWindow<gui::SHELLWINDOW, ShellWindowCore> {
public:
    explicit GSHELLWINDOW(gui::WINDOW* owner = nullptr, win::DWORD style = 0);

    // The window procedure of the MDI client.
    static win::LRESULT SHELLWINPROC(
        win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
};

} // namespace graphics
