#include "gui/io/serial_watch.h"

#include "win/core/gui_thread_call.h"
#include "win/core/message_numbers.h"
#include "win/dialogs/message_box.h"
#include "win/message/post_message.h"

namespace gui {

void COMMWATCHPROC(CommWatchBlock& block, std::stop_token stop)
{
    // A box waiting for the GUI thread is dropped when the owner joins.
    const win::GuiCallStopScope scope(stop);
    win::CommPort* port = block.port;
    if (!port || !port->SetCommMask(block.mask)) {
        win::MessageBoxA(nullptr, "SetCommMask failed!", "CommWatchProc Error", 0);
    } else {
        block.finished = 0;
        while (block.stop == 0) {
            win::DWORD events = 0;
            if (!port->WaitCommEvent(events))
                break;
            const win::HWND window = block.window;
            if (events & win::EV_RXCHAR)
                win::PostMessageA(window, win::WM_COMMNOTIFY, 1, 0);
            else if (events & win::EV_TXEMPTY)
                win::PostMessageA(window, win::WM_COMMNOTIFY, 4, 0);
        }
    }
    block.finished = 1;
}

} // namespace gui
