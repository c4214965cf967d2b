// The last error belongs to its thread.
#include "win/core/last_error.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace win;

TEST(LastError, EachThreadHasItsOwn)
{
    SetLastError(ERROR_INVALID_HANDLE);
    DWORD seenByOther = 1;
    std::thread other([&] {
        seenByOther = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    });
    other.join();

    EXPECT_EQ(seenByOther, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

} // namespace
