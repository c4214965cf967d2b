// The serial port over pseudo-terminals: names, line settings, time-outs,
// reads and writes, errors and their texts, and the faults of the old class
// (a cut name, a leaked port, a write left pending, an unbounded read).
#include "gui/io/serial_port.h"
#include "pseudo_terminals.h"
#include "thread_test_support.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>

namespace serial_port_test {

using gui::SERIALMT;
using serialtest::PortSettings;
using serialtest::PseudoTerminal;
using serialtest::waitUntil;

constexpr std::int64_t kMaxDword = 0xFFFFFFFF;

// Two pseudo-terminals mapped as COM3 and COM10.
class SerialPort : public testing::Test {
protected:
    PseudoTerminal com3;
    PseudoTerminal com10;
    PortSettings settings;
    std::string settingsFile;

    void SetUp() override
    {
        settings.map("COM3", com3.device());
        settings.map("COM10", com10.device());
        settingsFile = settings.file();
    }
    std::unique_ptr<SERIALMT> port() const { return std::make_unique<SERIALMT>(nullptr, settingsFile); }
};

struct NameCase {
    const char* name;
    std::string port;
    const char* device; // "com3", "com10" or null for "Open Port"
};

class SerialPortNames : public SerialPort, public testing::WithParamInterface<NameCase> { };

TEST_P(SerialPortNames, OpenTheNamedPortOrNone)
{
    const NameCase& c = GetParam();
    const auto serial = port();
    const bool opened = serial->OPEN(c.port);
    if (!c.device) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(serial->ERRORCODE(), "2");
        EXPECT_EQ(serial->ERRORDESC(), "Open Port");
        EXPECT_FALSE(serial->ISOPEN());
        return;
    }
    ASSERT_TRUE(opened) << serial->ERRORDESC();
    EXPECT_EQ(serial->DEVICE(), std::string(c.device) == "com3" ? com3.device() : com10.device());
}

INSTANTIATE_TEST_SUITE_P(SerialPort, SerialPortNames,
    testing::Values(NameCase{"BlanksAndLowerCase", " com3 ", "com3"},
        NameCase{"LeadingZero", "COM03", "com3"}, NameCase{"TwoDigits", "com10", "com10"},
        NameCase{"Zero", "COM0", nullptr}, NameCase{"AboveTheLast", "COM257", nullptr},
        NameCase{"NoNumber", "COMX", nullptr}, NameCase{"OtherDevice", "LPT1", nullptr},
        NameCase{"NoDigits", "COM", nullptr},
        // The old class cut names to six characters: COM1000 opened COM100.
        NameCase{"TooLongToBeCut", "COM1000", nullptr}, NameCase{"TooLongWithZeros", "COM0003", nullptr},
        NameCase{"DigitsAndMore", "COM3A", nullptr}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(SerialPort, AnUnmappedNameLeadsNowhereOnceTheSettingsMapAny)
{
    const auto serial = port();
    EXPECT_FALSE(serial->OPEN("COM1"));
    EXPECT_EQ(serial->ERRORDESC(), "Open CreateFile");
    EXPECT_FALSE(serial->ISOPEN());
}

struct ParameterCase {
    const char* name;
    std::array<std::int64_t, 4> line; // baud, data bits, parity, stop bits
    const char* open;
    const char* protokol;
};

class SerialPortParameters : public SerialPort, public testing::WithParamInterface<ParameterCase> { };

// A refused parameter leaves the port as it was: the open one stays open and
// keeps working.
TEST_P(SerialPortParameters, AreRefusedBeforeTheDeviceIsTouched)
{
    const auto [baud, bits, parity, stop] = GetParam().line;
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    EXPECT_FALSE(serial->OPEN("COM10", baud, bits, parity, stop));
    EXPECT_EQ(serial->ERRORCODE(), "2");
    EXPECT_EQ(serial->ERRORDESC(), GetParam().open);
    EXPECT_FALSE(serial->SETPROTOKOL(baud, bits, parity, stop));
    EXPECT_EQ(serial->ERRORCODE(), "9");
    EXPECT_EQ(serial->ERRORDESC(), GetParam().protokol);
    EXPECT_TRUE(serial->ISOPEN());
    EXPECT_TRUE(serial->WRITE("still"));
    EXPECT_EQ(com3.receiveCount(5), "still");
}

INSTANTIATE_TEST_SUITE_P(SerialPort, SerialPortParameters,
    testing::Values(ParameterCase{"Baud14400", {14400, 8, 0, 0}, "Open Baudrate", "SetProtokol Baudrate"},
        ParameterCase{"FiveDataBits", {9600, 5, 0, 0}, "Open ByteSize", "SetProtokol ByteSize"},
        ParameterCase{"ParityFive", {9600, 8, 5, 0}, "Open Parity", "SetProtokol Parity"},
        ParameterCase{"OneAndAHalfStopBits", {9600, 8, 0, 1}, "Open StopBits", "SetProtokol StopBits"}),
    [](const testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    std::array<std::int64_t, 4> line;
    speed_t speed;
    tcflag_t set;
    tcflag_t clear;
};

class SerialPortLines : public SerialPort, public testing::WithParamInterface<LineCase> { };

// The pseudo-terminal's far end reads the near end's settings. A
// pseudo-terminal always carries eight bits without parity (the kernel sets
// CS8 and clears PARENB), so the parity shows in PARODD and CMSPAR alone, and
// the data bits not at all.
TEST_P(SerialPortLines, ReachTheDevice)
{
    const LineCase& c = GetParam();
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3", c.line[0], c.line[1], c.line[2], c.line[3])) << serial->ERRORDESC();
    termios settings{};
    ASSERT_EQ(::tcgetattr(com3.peer(), &settings), 0);
    EXPECT_EQ(::cfgetospeed(&settings), c.speed);
    EXPECT_EQ(settings.c_cflag & c.set, c.set);
    EXPECT_EQ(settings.c_cflag & c.clear, 0u);
    // Raw: no echo, no line editing, no translation of line ends.
    EXPECT_EQ(settings.c_lflag & (ECHO | ICANON), 0u);
    EXPECT_EQ(settings.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
}

INSTANTIATE_TEST_SUITE_P(SerialPort, SerialPortLines,
    testing::Values(LineCase{"Defaults", {9600, 8, 0, 0}, B9600, 0, PARODD | CMSPAR | CSTOPB},
        LineCase{"Odd", {19200, 7, 1, 0}, B19200, PARODD, CMSPAR | CSTOPB},
        LineCase{"Even", {4800, 8, 2, 2}, B4800, CSTOPB, PARODD | CMSPAR},
        LineCase{"Mark", {2400, 7, 3, 0}, B2400, PARODD | CMSPAR, CSTOPB},
        LineCase{"Space", {300, 8, 4, 2}, B300, CMSPAR | CSTOPB, PARODD}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(SerialPortOpen, WithoutArgumentsOpensComOneAt9600EightNoneOne)
{
    PseudoTerminal com1;
    PortSettings settings;
    settings.map("COM1", com1.device());
    SERIALMT serial(nullptr, settings.file());
    ASSERT_TRUE(serial.OPEN()) << serial.ERRORDESC();
    EXPECT_EQ(serial.DEVICE(), com1.device());
    termios line{};
    ASSERT_EQ(::tcgetattr(com1.peer(), &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), speed_t{B9600});
    EXPECT_EQ(line.c_cflag & (PARODD | CMSPAR | CSTOPB), 0u);
}

TEST(SerialQueueSizes, AreAtLeastSixteenAndNegativeMeansDefault)
{
    const std::array<std::pair<std::int64_t, win::DWORD>, 5> cases{
        {{0, 16}, {15, 16}, {-5, 1024}, {4096, 4096}, {16, 16}}};
    for (const auto& [asked, got] : cases)
        EXPECT_EQ(gui::serialQueueSize(asked), got) << asked;
}

TEST_F(SerialPort, BytesGoBothWays)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<char>(i);
    EXPECT_TRUE(serial->WRITE(all));
    EXPECT_EQ(com3.receiveCount(all.size()), all);
    com3.send(all);
    ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == all.size(); }));
    std::string got;
    EXPECT_TRUE(serial->READ(got, 256));
    EXPECT_EQ(got, all);
    EXPECT_EQ(serial->PENDING(), 0u);
}

TEST_F(SerialPort, AShortReadKeepsWhatCame)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    com3.send("four");
    ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == 4; }));
    std::string got = "old";
    EXPECT_FALSE(serial->READ(got, 10));
    EXPECT_EQ(serial->ERRORCODE(), "3");
    EXPECT_EQ(serial->ERRORDESC(), "Read Mem2String");
    EXPECT_EQ(got, "four");
}

TEST_F(SerialPort, AReadThatTimesOutEmptyIsTrueAndChangesNothing)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    std::string got = "old";
    EXPECT_TRUE(serial->READ(got, 10));
    EXPECT_EQ(got, "old");
    EXPECT_EQ(serial->ERRORCODE(), "0");
}

// MAXDWORD, 0, 0 returns at once with what is there; MAXDWORD, MAXDWORD, c
// returns with the first bytes. Both would otherwise wait for all ten bytes
// and then report the same short read after a long time: the generous
// constant turns such a wait into a hang that the test's guard reports.
TEST_F(SerialPort, TheSpecialTimeOutsReturnWithWhatIsThere)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    for (const std::array<std::int64_t, 3>& timeouts : {std::array<std::int64_t, 3>{kMaxDword, 0, 0},
             std::array<std::int64_t, 3>{kMaxDword, kMaxDword, 600000}}) {
        ASSERT_TRUE(serial->SETTIMEOUT(timeouts[0], timeouts[1], timeouts[2]));
        com3.send("ab");
        ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == 2; }));
        std::string got;
        EXPECT_FALSE(serial->READ(got, 10));
        EXPECT_EQ(got, "ab");
    }
}

// A multiplier of MAXDWORD on 2,400 bytes puts the read's deadline far past
// what the clock can hold: that is no deadline, not one wrapped into the
// past. The read waits for bytes that come later, with or without a constant.
TEST_F(SerialPort, TimeOutsPastWhatTheClockHoldsWaitForTheBytes)
{
    using namespace std::chrono_literals;
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    const std::string sent(2400, 'r');
    for (const std::int64_t constant : {std::int64_t{0}, kMaxDword}) {
        SCOPED_TRACE(constant);
        ASSERT_TRUE(serial->SETTIMEOUT(0, kMaxDword, constant, 0, 0));
        const threadtest::HangGuard guard("a read with the longest time-outs did not end");
        const auto start = std::chrono::steady_clock::now();
        std::jthread sender([&] {
            std::this_thread::sleep_for(300ms);
            com3.send(sent);
        });
        std::string got;
        EXPECT_TRUE(serial->READ(got, static_cast<std::int64_t>(sent.size()))) << serial->ERRORDESC();
        EXPECT_EQ(got.size(), sent.size());
        EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    }
}

TEST_F(SerialPort, AHugeReadIsCappedAndThrowsNothing)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    // Interval 50 ms after the first byte ends the read.
    ASSERT_TRUE(serial->SETTIMEOUT(50, 0, 0));
    for (const std::int64_t count : {kMaxDword, std::int64_t{-1}}) {
        com3.send("data");
        std::string got;
        EXPECT_FALSE(serial->READ(got, count));
        EXPECT_EQ(serial->ERRORDESC(), "Read Mem2String");
        EXPECT_EQ(got, "data");
    }
}

// A child process whose address space is held where it is, with all the
// memory its allocator holds taken up: the read must answer, not throw. The child has this thread
// only, so nothing else there needs memory meanwhile.
TEST_F(SerialPort, AReadBufferThatCannotBeHadIsReadMemAlloc)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    // The sanitizer's allocator reserves its shadow memory up front and
    // aborts instead of failing an allocation: memory cannot be starved here.
    GTEST_SKIP() << "memory cannot be starved under AddressSanitizer";
#endif
#endif
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    // Should the buffer be had after all, the read ends at once.
    ASSERT_TRUE(serial->SETTIMEOUT(kMaxDword, 0, 0));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t now = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        const rlimit tight{now, now};
        if (::setrlimit(RLIMIT_AS, &tight) != 0)
            ::_exit(2);
        // Memory the allocator already holds is taken up too.
        // Each block holds the one before, so that no allocation is elided.
        void* held = nullptr;
        while (void* block = std::malloc(64 * 1024)) {
            *static_cast<void**>(block) = held;
            held = block;
        }
        asm volatile("" : : "g"(held) : "memory");
        std::string got = "old";
        bool read = true;
        try {
            read = serial->READ(got, SERIALMT::kReadLimit);
        } catch (...) {
            ::_exit(3);
        }
        if (read)
            ::_exit(4);
        if (serial->ERRORDESC() != "Read MemAlloc")
            ::_exit(5);
        if (got != "old")
            ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "3: an exception, 4: the read succeeded, 5: another error, 1: data changed";
}

TEST_F(SerialPort, AnEmptyWriteIsTrue)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    EXPECT_TRUE(serial->WRITE(""));
    EXPECT_FALSE(serial->ISWRITING());
}

// Nobody reads the far end, so the kernel's buffer fills and holds the line.
// Once WRITE has given up, nothing of it goes out later: after the far end
// has taken what the driver had, the next write's bytes are all that come.
TEST_F(SerialPort, AWriteThatTimesOutLeavesNothingPending)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3", 9600, 8, 0, 0, 0, 5, 100, 0, 0));
    const std::string lots(8u << 20, 'x');
    // While the write waits, another thread sees it writing.
    std::atomic<bool> sawWriting = false;
    std::jthread watcher([&] { sawWriting = waitUntil([&] { return serial->ISWRITING(); }); });
    EXPECT_FALSE(serial->WRITE(lots));
    watcher.join();
    EXPECT_TRUE(sawWriting);
    EXPECT_EQ(serial->ERRORCODE(), "4");
    EXPECT_EQ(serial->ERRORDESC(), "Write incomplete");
    EXPECT_FALSE(serial->ISWRITING());
    const std::string taken = com3.receive();
    EXPECT_LT(taken.size(), lots.size());
    EXPECT_EQ(taken.find_first_not_of('x'), std::string::npos);
    ASSERT_TRUE(serial->WRITE("marker"));
    EXPECT_EQ(com3.receive(), "marker");
}

TEST_F(SerialPort, GetErrorHandsTheErrorOverOnce)
{
    const auto serial = port();
    EXPECT_FALSE(serial->OPEN("COM0"));
    std::string text;
    EXPECT_EQ(serial->GETERROR(text), 2);
    EXPECT_EQ(text, "Open Port");
    EXPECT_EQ(serial->GETERROR(text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(SerialPort, CloseOfAPortThatIsNotOpenIsTrue)
{
    const auto serial = port();
    EXPECT_TRUE(serial->CLOSE());
    ASSERT_TRUE(serial->OPEN("COM3"));
    EXPECT_TRUE(serial->CLOSE());
    EXPECT_FALSE(serial->ISOPEN());
    EXPECT_TRUE(serial->CLOSE());
    EXPECT_TRUE(serial->OPEN("COM3"));
}

TEST_F(SerialPort, FlushEmptiesTheInputQueue)
{
    const auto serial = port();
    ASSERT_TRUE(serial->OPEN("COM3"));
    com3.send("waiting");
    ASSERT_TRUE(waitUntil([&] { return serial->PENDING() == 7; }));
    EXPECT_TRUE(serial->FLUSH());
    EXPECT_EQ(serial->PENDING(), 0u);
}

TEST_F(SerialPort, APortIsHeldByOneObjectAtATime)
{
    const auto first = port();
    const auto second = port();
    ASSERT_TRUE(first->OPEN("COM3"));
    EXPECT_FALSE(second->OPEN("COM3"));
    EXPECT_EQ(second->ERRORDESC(), "Open CreateFile");
    // Opening another port releases the first one.
    ASSERT_TRUE(first->OPEN("COM10"));
    EXPECT_TRUE(second->OPEN("COM3"));
}

int openDescriptors()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

// A device that is no terminal fails the open and is neither left open nor
// left locked.
TEST(SerialPortOpen, AFailedOpenLeavesNothingOpen)
{
    testsupport::TempDir dir;
    const std::string notATerminal = (dir.path() / "plain").string();
    std::ofstream(notATerminal) << "x";
    PortSettings settings;
    settings.map("COM2", notATerminal);
    SERIALMT serial(nullptr, settings.file());
    const int before = openDescriptors();
    EXPECT_FALSE(serial.OPEN("COM2"));
    EXPECT_EQ(serial.ERRORDESC(), "Open CreateFile");
    EXPECT_FALSE(serial.ISOPEN());
    EXPECT_EQ(openDescriptors(), before);
    const int other = ::open(notATerminal.c_str(), O_RDONLY);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

struct NotOpenCase {
    const char* name;
    std::function<bool(SERIALMT&)> call;
    const char* neverOpened;
    const char* afterFailedOpen;
};

class SerialPortNotOpen : public SerialPort, public testing::WithParamInterface<NotOpenCase> { };

// "Port not open" is the answer to an open whose device failed; otherwise the
// call itself fails, as the old class reported it.
TEST_P(SerialPortNotOpen, NamesTheFailingStep)
{
    const NotOpenCase& c = GetParam();
    SERIALMT never(nullptr, settingsFile);
    EXPECT_FALSE(c.call(never));
    EXPECT_EQ(never.ERRORDESC(), c.neverOpened);
    SERIALMT failed(nullptr, settingsFile);
    EXPECT_FALSE(failed.OPEN("COM1"));
    EXPECT_FALSE(c.call(failed));
    EXPECT_EQ(failed.ERRORDESC(), c.afterFailedOpen);
}

INSTANTIATE_TEST_SUITE_P(SerialPort, SerialPortNotOpen,
    testing::Values(NotOpenCase{"SetTimeOut", [](SERIALMT& s) { return s.SETTIMEOUT(); },
                        "SetTimeOut SetCommTimeouts", "SetTimeOut Port not open"},
        NotOpenCase{"SetProtokol", [](SERIALMT& s) { return s.SETPROTOKOL(); }, "SetProtokol GetCommState",
            "SetProtokol Port not open"},
        NotOpenCase{"SetBufferSize", [](SERIALMT& s) { return s.SETBUFFERSIZE(); }, "setBufferSize SetupComm",
            "setBufferSize Port not open"},
        NotOpenCase{"Read",
            [](SERIALMT& s) {
                std::string data;
                return s.READ(data);
            },
            "Read ReadFile", "Read ReadFile"},
        NotOpenCase{"Write", [](SERIALMT& s) { return s.WRITE("x"); }, "Write WriteFile", "Write WriteFile"},
        NotOpenCase{"Flush", [](SERIALMT& s) { return s.FLUSH(); }, "PurgeComm", "PurgeComm"}),
    [](const testing::TestParamInfo<NotOpenCase>& info) { return std::string(info.param.name); });

TEST_F(SerialPort, FindAllPortsListsTheMappedOnesThatOpen)
{
    const auto holder = port();
    const auto serial = port();
    EXPECT_EQ(serial->FINDALLPORTS(), (std::vector<std::string>{"COM3", "COM10"}));
    EXPECT_FALSE(serial->ISOPEN());
    ASSERT_TRUE(holder->OPEN("COM10"));
    EXPECT_EQ(serial->FINDALLPORTS(), (std::vector<std::string>{"COM3"}));
}

} // namespace serial_port_test
