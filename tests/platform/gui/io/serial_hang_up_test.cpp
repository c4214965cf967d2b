// The serial port on a line that hangs up, as one does when its USB adapter is
// pulled out: reads and writes fail at once instead of waiting or spinning,
// and the port can still be closed.
#include "port_on_com1.h"
#include "thread_test_support.h"

#include <array>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using gui::SERIALMT;
using serialtest::PseudoTerminal;
using serialtest::waitUntil;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMaxDword = 0xFFFFFFFF;

// The processor time the calling thread has used.
std::chrono::microseconds threadCpuTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto of = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

class SerialHangUp : public serialtest::PortOnCom1 {
protected:
    void SetUp() override
    {
        PortOnCom1::SetUp();
        ASSERT_TRUE(serial->OPEN("COM1")) << serial->ERRORDESC();
    }
};

// Without time-outs a read waits for its bytes as long as it takes. A hung-up
// line reports itself readable while every read gives nothing: the read must
// fail, not go round between the two at full speed.
TEST_F(SerialHangUp, EndsAWaitingReadWithoutSpinning)
{
    ASSERT_TRUE(serial->SETTIMEOUT(0, 0, 0, 0, 0));
    const threadtest::HangGuard guard("a read on a hung-up line did not return");
    std::atomic<pid_t> reader = 0;
    bool result = true;
    std::string got = "old";
    Clock::time_point started;
    Clock::time_point ended;
    std::chrono::microseconds cpu{};
    std::jthread reading([&] {
        const std::chrono::microseconds before = threadCpuTime();
        started = Clock::now();
        reader = ::gettid();
        result = serial->READ(got, 4);
        ended = Clock::now();
        cpu = threadCpuTime() - before;
    });
    ASSERT_TRUE(
        waitUntil([&] { return reader != 0 && threadtest::stateOf(std::to_string(reader.load())) == 'S'; }));
    // The read waits meanwhile; one that spun would use the processor all along.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point hungUp = Clock::now();
    com1.hangUp();
    reading.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(serial->ERRORCODE(), "3");
    EXPECT_EQ(serial->ERRORDESC(), "Read ReadFile");
    EXPECT_EQ(got, "old");
    EXPECT_LT(ended - hungUp, std::chrono::seconds(1));
    EXPECT_LT(cpu * 5, ended - started)
        << "processor time " << cpu.count() << " us of a wait of "
        << std::chrono::duration_cast<std::chrono::microseconds>(ended - started).count() << " us";
    // The next read, with the time-outs OPEN sets, fails at once as well.
    ASSERT_TRUE(serial->SETTIMEOUT(0, 5, 100));
    const Clock::time_point again = Clock::now();
    EXPECT_FALSE(serial->READ(got, 1000));
    EXPECT_LT(Clock::now() - again, std::chrono::seconds(1));
    EXPECT_EQ(serial->ERRORDESC(), "Read ReadFile");
}

// Once the line has hung up, every read fails at once, whatever its time-outs
// would wait for (1000 bytes with the time-outs OPEN sets: 5.1 s), and so
// does a write.
TEST_F(SerialHangUp, EveryReadAndWriteFailsAtOnce)
{
    const threadtest::HangGuard guard("a read on a hung-up line did not return");
    com1.hangUp();
    const std::array<std::array<std::int64_t, 3>, 4> timeouts{{
        {0, 5, 100}, // OPEN's
        {kMaxDword, 0, 0}, // at once with what is there
        {kMaxDword, kMaxDword, 600000}, // the first bytes
        {50, 0, 0}, // no total: waits for the first byte
    }};
    for (const auto& [interval, multiplier, constant] : timeouts) {
        SCOPED_TRACE(testing::Message() << interval << ", " << multiplier << ", " << constant);
        ASSERT_TRUE(serial->SETTIMEOUT(interval, multiplier, constant));
        std::string got = "old";
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(serial->READ(got, 1000));
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(serial->ERRORDESC(), "Read ReadFile");
        EXPECT_EQ(got, "old");
    }
    EXPECT_FALSE(serial->WRITE("late"));
    EXPECT_EQ(serial->ERRORCODE(), "4");
    EXPECT_EQ(serial->ERRORDESC(), "Write WriteFile");
    EXPECT_EQ(serial->PENDING(), 0u);
}

// The kernel dropped both queues with the line, so there is nothing left to
// purge: CLOSE lets the device go, and the object can open a port again (the
// adapter plugged in anew).
TEST_F(SerialHangUp, ThePortStillCloses)
{
    PseudoTerminal replugged;
    settings.map("COM2", replugged.device());
    serial = std::make_unique<SERIALMT>(nullptr, settings.file());
    ASSERT_TRUE(serial->OPEN("COM1"));
    com1.hangUp();
    EXPECT_TRUE(serial->FLUSH());
    EXPECT_TRUE(serial->CLOSE()) << serial->ERRORDESC();
    EXPECT_FALSE(serial->ISOPEN());
    ASSERT_TRUE(serial->OPEN("COM2")) << serial->ERRORDESC();
    EXPECT_TRUE(serial->WRITE("again"));
    EXPECT_EQ(replugged.receiveCount(5), "again");
}

} // namespace
