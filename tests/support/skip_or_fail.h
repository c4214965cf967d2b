// Skipping a test whose oracle (a tool such as ogrinfo or cct, or the real
// data it reads) is missing. scripts/setup provides every oracle, so under CI
// a missing one means a broken set-up: there the test fails instead of
// skipping, and cannot pass unseen.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace testsupport {

// Whether the environment variable CI says "true" or "1".
inline bool oraclesRequired()
{
    const char* ci = std::getenv("CI");
    const std::string_view value = ci ? ci : "";
    return value == "true" || value == "1";
}

} // namespace testsupport

// Ends the current test (or its SetUp): skipped normally, failed under CI.
// `what` names what is missing; it may be a chain of `<<` operands.
#define TSQ_SKIP_OR_FAIL_WHEN_MISSING(what)                                                                  \
    do {                                                                                                     \
        if (testsupport::oraclesRequired())                                                                  \
            GTEST_FAIL() << "missing under CI, where scripts/setup provides it: " << what;                   \
        else                                                                                                 \
            GTEST_SKIP() << "missing: " << what;                                                             \
    } while (false)
