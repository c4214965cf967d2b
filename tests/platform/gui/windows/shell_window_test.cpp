// The shell window: its MDI client over the whole canvas, and the windows it
// owns as document windows inside that client.
#include "gui/windows/app_window.h"
#include "gui/windows/shell_window.h"
#include "win/window.h"
#include "win/window/mdi_client.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell_window_test {

// GetClassNameA fills a zeroed 64-byte buffer, which becomes the returned string.
std::string classOf(win::HWND hwnd)
{
    char name[64] = {};
    win::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// GetClientRect gives left and top 0, so right and bottom are the width and height.
win::RECT clientOf(win::HWND hwnd)
{
    win::RECT rect{};
    win::GetClientRect(hwnd, &rect);
    return rect;
}

TEST(ShellWindow, ClientCoversTheCanvasAtEverySize)
{
    gui::SHELLWINDOW shell;
    const win::HWND client = shell.mdiClientHandle();
    ASSERT_NE(client, nullptr);
    // The client is a system MDICLIENT window parented to the shell. No library object wraps it,
    // so the lookup by handle gives null.
    EXPECT_EQ(classOf(client), "MDICLIENT");
    EXPECT_EQ(win::GetParent(client), shell.HANDLE());
    EXPECT_EQ(gui::WINDOW::GetObjectByHandle(client), nullptr);
    shell.SHOW();
    // Two sizes, the second smaller, show that the client follows a shrink as well as the first
    // resize.
    for (const gui::DIMENSION size : {gui::DIMENSION{500, 400}, gui::DIMENSION{320, 240}}) {
        shell.setSize(size);
        const gui::DIMENSION canvas = shell.CANVASAREA().size;
        EXPECT_EQ(clientOf(client).right, canvas.width) << size.width;
        EXPECT_EQ(clientOf(client).bottom, canvas.height) << size.width;
        win::POINT corner{0, 0};
        // The client's origin, mapped into the shell's client coordinates, must be 0,0: the client
        // starts at the canvas corner.
        win::MapWindowPoints(client, shell.HANDLE(), &corner, 1);
        EXPECT_EQ(corner.x, 0);
        EXPECT_EQ(corner.y, 0);
    }
}

TEST(ShellWindow, OwnedWindowsAreDocumentsInTheClientAndItsChildren)
{
    gui::SHELLWINDOW shell;
    shell.SHOW();
    gui::CHILDAPPWINDOW first(&shell);
    gui::CHILDAPPWINDOW second(&shell);
    first.SHOW();
    second.SHOW();
    // A window owned by the shell is parented to the MDI client, not to the shell. GETALLCHILDREN
    // still lists both in creation order.
    EXPECT_EQ(win::GetParent(first.HANDLE()), shell.mdiClientHandle());
    EXPECT_EQ(shell.GETALLCHILDREN(), (std::vector<gui::WINDOW*>{&first, &second}));

    // Maximised inside the client, not on the screen.
    win::ShowWindow(second.HANDLE(), win::SW_MAXIMIZE);
    EXPECT_TRUE(second.ISZOOMED());
    EXPECT_FALSE(first.ISZOOMED());
    EXPECT_FALSE(shell.ISZOOMED());
    EXPECT_EQ(second.SIZE(), shell.CANVASAREA().size);
    // The library's restore gives the document its own size back.
    second.SHOW(gui::SHOWRESTORE);
    EXPECT_FALSE(second.ISZOOMED());
    // Both documents were made the same way, so after the restore the second must match the
    // first's size again.
    EXPECT_EQ(second.SIZE(), first.SIZE());
}

TEST(ShellWindow, DestroyTakesTheClientAlongAndIsSafeTwice)
{
    gui::SHELLWINDOW shell;
    const win::HWND client = shell.mdiClientHandle();
    shell.DESTROY();
    // Destroying the shell destroys the MDI client window too and clears the stored client handle.
    EXPECT_FALSE(win::IsWindow(client));
    EXPECT_EQ(shell.mdiClientHandle(), nullptr);
    // The second call finds nothing left to destroy. The test only requires that it returns.
    shell.DESTROY();
}

} // namespace shell_window_test
