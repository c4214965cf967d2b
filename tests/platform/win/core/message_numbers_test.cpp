// Packing and unpacking message parameters.
#include "win/core/message_numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

TEST(Messages, MakeAndSplitParameters)
{
    EXPECT_EQ(MAKELPARAM(3, 4), 0x00040003);
    EXPECT_EQ(GET_X_LPARAM(MAKELPARAM(static_cast<WORD>(-5), 7)), -5);
    EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(7, static_cast<WORD>(-9))), -9);
    EXPECT_EQ(LOWORD(0x12345678), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678), 0x1234);
}

} // namespace
