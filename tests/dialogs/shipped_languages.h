// A test whose windows read their texts from the shipped language files:
// the program-wide variables start afresh, the language table is read from
// resources/lang and English is the current language. What closed windows
// owned is released when the test ends.
#pragma once

#include "frame/globals.h"
#include "frame/language_table.h"
#include "win/test/application_loop.h"

#include <gtest/gtest.h>

namespace testsupport {

class ShippedLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::resetGlobals();
        frame::g_progDataDir = TSQ_LANGUAGE_DIR;
        frame::SPRACHENLADEN();
        frame::g_language = "eng";
    }
    void TearDown() override
    {
        win::test::turnApplicationLoop();
        frame::resetGlobals();
    }
};

} // namespace testsupport
