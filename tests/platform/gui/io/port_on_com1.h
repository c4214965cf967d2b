// The fixture of tests of one serial port: COM1 is a pseudo-terminal whose
// far end the test holds, and `serial` is a port object made for it in
// SetUp, not yet open.
#pragma once

#include "gui/io/serial_port.h"
#include "pseudo_terminals.h"

#include <gtest/gtest.h>
#include <memory>

namespace serialtest {

class PortOnCom1 : public testing::Test {
protected:
    PseudoTerminal com1;
    PortSettings settings;
    std::unique_ptr<gui::SERIALMT> serial;

    void SetUp() override
    {
        settings.map("COM1", com1.device());
        serial = std::make_unique<gui::SERIALMT>(notified(), settings.file());
    }
    // The port goes first, before a window of the test that it notifies.
    void TearDown() override { serial.reset(); }

    // The window that gets the port's notices: none unless a test's
    // fixture has one.
    virtual win::HWND notified() const { return nullptr; }
};

} // namespace serialtest
