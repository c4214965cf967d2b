#include "win/test/application_loop.h"

#include "win/message/message_loop.h"
#include "win/message/post_message.h"

namespace win::test {

void turnApplicationLoop()
{
    ProcessPendingEvents();
    const ApplicationLoopScope scope;
    // WM_QUIT comes after every message that waits.
    PostQuitMessage(0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
}

} // namespace win::test
