// The kit's hand cursor and the ownership of the library's pointer.
#include "graphics/windows/gcurhand.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/window/window_cursor.h"

#include <gtest/gtest.h>

namespace {

TEST(GCURHAND, IsA32PixelCursorWithItsHotSpotAtTheFingerTip)
{
    graphics::GCURHAND hand;
    win::ICONINFO info;
    ASSERT_TRUE(win::GetIconInfo(hand.HANDLE(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 12u);
    EXPECT_EQ(info.yHotspot, 1u);
    win::BITMAP bitmap;
    ASSERT_NE(win::GetObjectA(info.hbmColor, sizeof bitmap, &bitmap), 0);
    EXPECT_EQ(bitmap.bmWidth, 32);
    EXPECT_EQ(bitmap.bmHeight, 32);
    win::DeleteObject(info.hbmMask);
    win::DeleteObject(info.hbmColor);
}

TEST(POINTER, DestroysItsOwnCursorAndLeavesASystemOneAlone)
{
    const win::HCURSOR arrow = win::LoadCursorA(nullptr, win::IDC_ARROW);
    win::HCURSOR own = nullptr;
    {
        graphics::GCURHAND hand;
        own = hand.HANDLE();
    }
    win::SetCursor(arrow);
    EXPECT_EQ(win::SetCursor(own), nullptr) << "the handle names nothing any more";
    EXPECT_EQ(win::GetCursor(), arrow);

    {
        gui::POINTER system(win::IDC_ARROW);
        EXPECT_EQ(system.HANDLE(), arrow);
        system.DESTROY();
        EXPECT_EQ(system.HANDLE(), nullptr);
    }
    win::SetCursor(nullptr);
    win::SetCursor(arrow);
    EXPECT_EQ(win::GetCursor(), arrow) << "the shared cursor still works";
}

} // namespace
