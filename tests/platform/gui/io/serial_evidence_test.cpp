// The serial port against tools we did not write: socat makes the
// pseudo-terminal pair, pyserial is the peer at the far end, stty reads the
// line settings back.
#include "gui/io/serial_port.h"
#include "gui/windows/app_window.h"
#include "pseudo_terminals.h"
#include "pump_until.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/core/message_numbers.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace serial_evidence_test {

using gui::SERIALMT;
using serialtest::PortSettings;
using serialtest::waitUntil;
using testsupport::pumpUntil;

// Starts a program with its arguments; -1 when it cannot start. A quiet
// one's output goes nowhere.
pid_t start(const std::vector<std::string>& words, bool quiet = false)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (quiet) {
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

// The exit code of a started program, -1 when it did not exit by itself.
int finish(pid_t pid)
{
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int run(const std::vector<std::string>& words, bool quiet = false)
{
    return finish(start(words, quiet));
}

std::string output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[512];
        while (std::fgets(chunk, sizeof chunk, pipe))
            text += chunk;
        ::pclose(pipe);
    }
    return text;
}

const std::string kPython = TSQ_DEBIAN_PYTHON;

// A pseudo-terminal pair made by socat: near and far end. Both ends are
// also held open here, so that a peer closing its end does not hang up the
// pair and end socat.
class SocatPair {
public:
    explicit SocatPair(const std::filesystem::path& dir)
        : near((dir / "near").string())
        , far((dir / "far").string())
    {
        m_socat = start({"socat", "pty,raw,echo=0,link=" + near, "pty,raw,echo=0,link=" + far});
        if (m_socat < 0
            || !waitUntil([&] { return std::filesystem::exists(near) && std::filesystem::exists(far); }))
            return;
        m_held[0] = ::open(near.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        m_held[1] = ::open(far.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~SocatPair()
    {
        for (const int held : m_held)
            if (held >= 0)
                ::close(held);
        if (m_socat > 0) {
            ::kill(m_socat, SIGTERM);
            ::waitpid(m_socat, nullptr, 0);
        }
    }
    SocatPair(const SocatPair&) = delete;
    SocatPair& operator=(const SocatPair&) = delete;

    bool ready() const { return m_held[0] >= 0 && m_held[1] >= 0; }

    const std::string near;
    const std::string far;

private:
    pid_t m_socat = -1;
    std::array<int, 2> m_held{-1, -1};
};

class SerialEvidence : public testing::Test {
protected:
    testsupport::TempDir dir;
    std::unique_ptr<SocatPair> pair;
    PortSettings settings;
    std::string script;

    void SetUp() override
    {
        if (run({"socat", "-V"}, true) != 0)
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("socat");
        if (run({kPython, "-c", "import serial"}, true) != 0)
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("pyserial (python3-serial) for " << kPython);
        pair = std::make_unique<SocatPair>(dir.path());
        ASSERT_TRUE(pair->ready());
        settings.map("COM1", pair->near);
    }

    // Runs pyserial code with `port` open on the far end. pyserial empties
    // the input queue as it opens, so code that waits for bytes first says
    // "R" (ready) and the sender waits for that.
    std::vector<std::string> python(
        const std::string& code, const std::vector<std::string>& arguments = {}) const
    {
        std::vector<std::string> words{kPython, "-c",
            "import os, sys, serial\nport = serial.Serial(sys.argv[1], timeout=10)\n" + code, pair->far};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }
};

// For each line setting in turn, pyserial sets the same speed and stop bits
// on its end, takes what we send and sends it back reversed; stty sees our
// settings. A pseudo-terminal always carries eight bits without parity: the
// kernel keeps CS8 and clears PARENB whatever either end asks (and pyserial's
// own check refuses to ask), so the far end stays at eight bits and no
// parity, and stty shows the parity in parodd and cmspar alone.
TEST_F(SerialEvidence, BytesGoBothWaysAtEverySpeedAndFraming)
{
    SERIALMT serial(nullptr, settings.file());
    ASSERT_TRUE(serial.OPEN("COM1"));
    ASSERT_TRUE(serial.SETTIMEOUT(0, 0, 10000));
    struct Line {
        int baud, bits, parity, stop;
    };
    std::vector<Line> lines;
    std::vector<std::string> arguments;
    for (const int baud : {300, 1200, 2400, 4800, 9600, 19200})
        for (const int bits : {7, 8})
            for (const int parity : {0, 1, 2, 3, 4})
                for (const int stop : {0, 2}) {
                    lines.push_back({baud, bits, parity, stop});
                    arguments.push_back(std::to_string(baud) + "," + std::to_string(bits) + ","
                        + std::to_string(parity) + "," + std::to_string(stop));
                }
    const pid_t peer = start(python("port.write(b'R')\n"
                                    "for line in sys.argv[2:]:\n"
                                    "    baud, bits, parity, stop = (int(v) for v in line.split(','))\n"
                                    "    port.baudrate = baud\n"
                                    "    port.stopbits = 2 if stop == 2 else 1\n"
                                    "    size = port.read(1)[0]\n"
                                    "    data = port.read(size)\n"
                                    "    port.write(data[::-1])\n"
                                    "    port.flush()\n",
        arguments));
    ASSERT_GT(peer, 0);
    std::string ready;
    ASSERT_TRUE(serial.READ(ready, 1));
    ASSERT_EQ(ready, "R");
    for (const Line& line : lines) {
        SCOPED_TRACE(testing::Message() << line.baud << " baud, " << line.bits << " bits, parity "
                                        << line.parity << ", stop bits " << line.stop);
        ASSERT_TRUE(serial.SETPROTOKOL(line.baud, line.bits, line.parity, line.stop)) << serial.ERRORDESC();
        const std::string stty = output("stty -F " + pair->near + " -a");
        EXPECT_NE(stty.find("speed " + std::to_string(line.baud) + " baud"), std::string::npos) << stty;
        EXPECT_NE(stty.find(line.stop == 2 ? " cstopb" : " -cstopb"), std::string::npos) << stty;
        // A pseudo-terminal drops parenb; odd and mark keep parodd, mark and
        // space cmspar.
        const bool odd = line.parity == 1 || line.parity == 3;
        const bool stick = line.parity == 3 || line.parity == 4;
        EXPECT_NE(stty.find(odd ? " parodd" : " -parodd"), std::string::npos) << stty;
        EXPECT_NE(stty.find(stick ? " cmspar" : " -cmspar"), std::string::npos) << stty;
        // Seven data bits carry 0 to 127, eight 0 to 255.
        const int values = line.bits == 7 ? 128 : 256;
        std::string payload;
        for (int i = 1; i < values; ++i)
            payload += static_cast<char>(i);
        ASSERT_TRUE(serial.WRITE(std::string(1, static_cast<char>(payload.size())) + payload));
        std::string back;
        ASSERT_TRUE(serial.READ(back, static_cast<std::int64_t>(payload.size()))) << serial.ERRORDESC();
        ASSERT_EQ(back, std::string(payload.rbegin(), payload.rend()));
    }
    EXPECT_EQ(finish(peer), 0);
}

// pyserial's exclusive open takes the lock ours holds; an open by another
// user meets TIOCEXCL (root passes that, so the peer drops to nobody).
TEST_F(SerialEvidence, ASecondOpenFailsWhileOursHoldsThePort)
{
    SERIALMT serial(nullptr, settings.file());
    ASSERT_TRUE(serial.OPEN("COM1"));
    const std::string tryOpen
        = "import sys, os, errno, serial\n"
          "if len(sys.argv) > 2:\n"
          "    os.setgid(65534); os.setuid(65534)\n"
          "try:\n"
          "    serial.Serial(sys.argv[1], exclusive=len(sys.argv) == 2)\n"
          "except serial.SerialException as failure:\n"
          "    sys.exit(0 if failure.errno in (errno.EBUSY, errno.EWOULDBLOCK) else 2)\n"
          "sys.exit(1)\n";
    EXPECT_EQ(run({kPython, "-c", tryOpen, pair->near}), 0);
    if (::geteuid() == 0) {
        // Nobody may not enter the test's folder: the device itself is named.
        const std::string device = std::filesystem::canonical(pair->near).string();
        std::filesystem::permissions(device, std::filesystem::perms::all, std::filesystem::perm_options::add);
        EXPECT_EQ(run({kPython, "-c", tryOpen, device, "as nobody"}), 0);
    }
    ASSERT_TRUE(serial.CLOSE());
    EXPECT_EQ(run({kPython, "-c", tryOpen, pair->near}), 1);
}

class NotifiedWindow : public gui::TOPAPPWINDOW {
public:
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_COMMNOTIFY)
            notes.push_back(event.WPARAM());
        return TOPAPPWINDOW::DISPATCH(event);
    }
    bool has(win::WPARAM note) const { return std::find(notes.begin(), notes.end(), note) != notes.end(); }
    std::vector<win::WPARAM> notes;
};

TEST_F(SerialEvidence, ThePeersBytesAndOurWriteAreNotified)
{
    NotifiedWindow window;
    SERIALMT serial(window.HANDLE(), settings.file());
    ASSERT_TRUE(serial.OPEN("COM1"));
    ASSERT_TRUE(serial.ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    ASSERT_EQ(run(python("port.write(b'hello')\nport.flush()\n")), 0);
    ASSERT_TRUE(pumpUntil([&] { return window.has(1); }));
    std::string got;
    EXPECT_TRUE(serial.READ(got, 5));
    EXPECT_EQ(got, "hello");
    const pid_t peer = start(python("port.write(b'R')\nsys.exit(0 if port.read(3) == b'bye' else 1)\n"));
    ASSERT_TRUE(serial.SETTIMEOUT(0, 0, 10000));
    ASSERT_TRUE(serial.READ(got, 1));
    ASSERT_EQ(got, "R");
    ASSERT_TRUE(serial.WRITE("bye"));
    ASSERT_TRUE(pumpUntil([&] { return window.has(4); }));
    EXPECT_EQ(finish(peer), 0);
    EXPECT_TRUE(serial.DISABLEEVENTS());
}

TEST_F(SerialEvidence, FindAllPortsListsExactlyTheMappedOnes)
{
    PortSettings two;
    two.map("COM2", pair->near);
    two.map("COM7", pair->far);
    SERIALMT serial(nullptr, two.file());
    EXPECT_EQ(serial.FINDALLPORTS(), (std::vector<std::string>{"COM2", "COM7"}));
    EXPECT_FALSE(serial.ISOPEN());
}

} // namespace serial_evidence_test
