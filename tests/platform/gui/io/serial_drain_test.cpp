// WRITE counts what the line sent, not what the driver took: it waits until
// the driver's output queue has run empty, and what the line has not sent
// within the second is not written. A pseudo-terminal has no output queue
// (its bytes lie in the far end's input at once, so neither the wait nor the
// dropping of what is left shows there): the queue's count comes from the
// tests here. Flow control that stops the line before the driver takes a
// byte a pseudo-terminal does show.
#include "held_output.h"
#include "port_on_com1.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <termios.h>

namespace {

using gui::SERIALMT;
using serialtest::waitUntil;
using Clock = std::chrono::steady_clock;

class SerialDrain : public serialtest::PortOnCom1 { };

struct QueueCase {
    const char* name;
    // The queue's answer to its n-th question (from 0): FALSE when it cannot
    // tell.
    std::function<win::BOOL(int asked, win::DWORD& queued)> queue;
    bool sent;
    // The write waits for the whole second before it gives up.
    bool waitsTheLimit;
};

class SerialDrainQueues : public SerialDrain, public testing::WithParamInterface<QueueCase> { };

// Without write time-outs the second is all the time a write has.
TEST_P(SerialDrainQueues, DecideWhatWasWritten)
{
    const QueueCase& c = GetParam();
    const auto asked = std::make_shared<std::atomic<int>>(0);
    serial->setOutputQueueQuery(
        [asked, queue = c.queue](int, win::DWORD& queued) { return queue((*asked)++, queued); });
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->SETTIMEOUT(0, 0, 0, 0, 0));
    const Clock::time_point start = Clock::now();
    const bool written = serial->WRITE("data");
    const Clock::duration took = Clock::now() - start;
    EXPECT_GT(*asked, 0);
    if (c.sent) {
        EXPECT_TRUE(written) << serial->ERRORDESC();
        EXPECT_EQ(com1.receive(), "data");
        return;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(serial->ERRORCODE(), "4");
    EXPECT_EQ(serial->ERRORDESC(), "Write incomplete");
    if (c.waitsTheLimit) {
        EXPECT_GE(took, SERIALMT::kWriteLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(SerialDrain, SerialDrainQueues,
    testing::Values(
        // Flow control holds the line with the bytes in the driver: a whole
        // second, then the write fails.
        QueueCase{"NeverEmpties",
            [](int, win::DWORD& queued) {
                queued = 4;
                return win::TRUE;
            },
            false, true},
        QueueCase{"EmptiesAfterAWhile",
            [](int asked, win::DWORD& queued) {
                queued = asked < 3 ? static_cast<win::DWORD>(4 - asked) : 0;
                return win::TRUE;
            },
            true, false},
        // A line that cannot say what it sent has sent nothing we know of.
        QueueCase{"CannotTell", [](int, win::DWORD&) { return win::FALSE; }, false, false}),
    [](const testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

// A write multiplier of MAXDWORD on 2,400 bytes puts the deadline past what
// the clock can hold: that is none, and the second is the write's time, not
// a deadline wrapped into the past that drops the bytes at once. The driver
// holds them for 300 ms.
TEST_F(SerialDrain, WriteTimeOutsPastWhatTheClockHoldsLeaveTheWriteItsSecond)
{
    serialtest::HeldOutput driver;
    serial->setOutputQueueQuery(driver.query());
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->SETTIMEOUT(0, 0, 0, 0xFFFFFFFF, 0));
    const std::string data(2400, 'w');
    driver.holdFor(std::chrono::milliseconds(300), static_cast<win::DWORD>(data.size()));
    EXPECT_TRUE(serial->WRITE(data)) << serial->ERRORDESC();
    EXPECT_EQ(com1.receiveCount(data.size()), data);
}

// The far end turns XON/XOFF on for the near end (the pair shares its line
// settings) and sends XOFF: the line stops before the driver takes a byte. A
// byte behind each control character tells when the port has taken it.
TEST_F(SerialDrain, FlowControlThatHoldsTheLineFailsTheWriteAfterASecond)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->SETTIMEOUT(0, 0, 0, 0, 0));
    termios line{};
    ASSERT_EQ(::tcgetattr(com1.peer(), &line), 0);
    line.c_iflag |= IXON;
    ASSERT_EQ(::tcsetattr(com1.peer(), TCSANOW, &line), 0);
    com1.send("\x13m");
    ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == 1; }));
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(serial->WRITE("held"));
    EXPECT_GE(Clock::now() - start, SERIALMT::kWriteLimit);
    EXPECT_EQ(serial->ERRORDESC(), "Write incomplete");
    com1.send("\x11n");
    ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == 2; }));
    EXPECT_EQ(com1.receive(), "");
    EXPECT_TRUE(serial->WRITE("free"));
    EXPECT_EQ(com1.receiveCount(4), "free");
}

} // namespace
