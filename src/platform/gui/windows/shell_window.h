// SHELLWINDOW: the frame of a multiple-document window. It is a framed
// top-level window like TOPAPPWINDOW that makes and keeps an MDI client
// window over its whole client area; the client holds the document windows.
// A window made with the shell as its owner (a CHILDAPPWINDOW, a data window)
// becomes a document window, a child of the client, and GETALLCHILDREN
// lists the objects of the document windows. The client has no object of
// its own.
#pragma once

#include "gui/windows/window.h"

namespace gui {

class SHELLWINDOW : public WINDOW {
public:
    // Hidden until SHOW, as TOPAPPWINDOW.
    explicit SHELLWINDOW(WINDOW* owner = nullptr, win::DWORD style = 0);

    win::LRESULT DISPATCH(EVENT& event) override;
    void DESTROY() override;

    // The MDI client window; null once the shell is destroyed.
    win::HWND mdiClientHandle() const { return m_client; }
    // The document windows are the client's children.
    win::HWND controlParentHandle() const override { return m_client ? m_client : HANDLE(); }

    // The client leaves the toolbar's strip at the top free.
    void toolbarChanged() override { placeClient(); }

private:
    void placeClient();

    win::HWND m_client = nullptr; // a child of the frame, destroyed with it
};

} // namespace gui
