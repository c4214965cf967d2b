// The serial port's watch thread: WM_COMMNOTIFY for bytes that arrive and
// for output that ran empty, while the message loop pumps; starting and
// stopping it, and that stopping never waits for a box nobody will close.
#include "gui/windows/app_window.h"
#include "held_output.h"
#include "port_on_com1.h"
#include "pump_until.h"
#include "thread_test_support.h"
#include "win/core/message_numbers.h"
#include "win/dialogs/message_box.h"
#include "win/test/modal_script.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace serial_watch_test {

using gui::SERIALMT;
using testsupport::pumpUntil;
using threadtest::stateOf;
using threadtest::threads;

// A window that keeps the wParam of every WM_COMMNOTIFY it gets.
class NotifiedWindow : public gui::TOPAPPWINDOW {
public:
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_COMMNOTIFY) {
            EXPECT_EQ(event.LPARAM(), 0);
            notes.push_back(event.WPARAM());
        }
        return TOPAPPWINDOW::DISPATCH(event);
    }
    std::vector<win::WPARAM> notes;

    bool has(win::WPARAM note) const { return std::find(notes.begin(), notes.end(), note) != notes.end(); }
};

// Runs the loop for a while in which nothing is expected to come.
void pumpQuietly()
{
    pumpUntil([] { return false; }, std::chrono::milliseconds(300));
}

class SerialWatch : public serialtest::PortOnCom1 {
protected:
    NotifiedWindow window;

    win::HWND notified() const override { return window.HANDLE(); }
};

TEST_F(SerialWatch, PostsOneForBytesReceivedAndFourForOutputSent)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    com1.send("in");
    ASSERT_TRUE(pumpUntil([&] { return window.has(1); }));
    std::string got;
    EXPECT_TRUE(serial->READ(got, 2));
    EXPECT_EQ(got, "in");
    ASSERT_TRUE(serial->WRITE("out"));
    ASSERT_TRUE(pumpUntil([&] { return window.has(4); }));
    EXPECT_EQ(com1.receiveCount(3), "out");
    EXPECT_TRUE(serial->DISABLEEVENTS());
}

// A write made before the watch starts is no event of the watch: its first
// notice is the one for the bytes that come afterwards.
TEST_F(SerialWatch, AWriteBeforeTheWatchPostsNoFour)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->WRITE("early"));
    EXPECT_EQ(com1.receiveCount(5), "early");
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    com1.send("x");
    ASSERT_TRUE(pumpUntil([&] { return window.has(1); }));
    EXPECT_FALSE(window.has(4));
    EXPECT_TRUE(serial->DISABLEEVENTS());
}

// ENABLEEVENTS returns before the watch thread has set its mask, so a WRITE
// right after it lands first; the driver still holds its bytes when the mask
// is set (for 300 ms here). Their running out is an event of the watch: one
// notice 4 in every round.
TEST_F(SerialWatch, AWriteRightAfterTheWatchStartsPostsOneFour)
{
    serialtest::HeldOutput driver;
    serial->setOutputQueueQuery(driver.query());
    ASSERT_TRUE(serial->OPEN("COM1"));
    // Without write time-outs the write has its second.
    ASSERT_TRUE(serial->SETTIMEOUT(0, 0, 0, 0, 0));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        window.notes.clear();
        ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
        driver.holdFor(std::chrono::milliseconds(300), 5);
        ASSERT_TRUE(serial->WRITE("round")) << serial->ERRORDESC();
        EXPECT_TRUE(pumpUntil([&] { return window.has(4); }));
        pumpQuietly();
        EXPECT_EQ(std::count(window.notes.begin(), window.notes.end(), win::WPARAM{4}), 1);
        EXPECT_TRUE(serial->DISABLEEVENTS());
        EXPECT_EQ(com1.receiveCount(5), "round");
    }
}

// Each arrival is one event, even while earlier bytes wait unread: the thread
// is woken by new bytes, not by bytes that are there.
TEST_F(SerialWatch, UnreadBytesDoNotKeepPosting)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    com1.send("unread");
    ASSERT_TRUE(pumpUntil([&] { return window.has(1); }));
    pumpQuietly();
    EXPECT_LE(window.notes.size(), 2u);
    com1.send("more");
    const std::size_t before = window.notes.size();
    ASSERT_TRUE(pumpUntil([&] { return window.notes.size() > before; }));
    EXPECT_TRUE(serial->DISABLEEVENTS());
}

TEST_F(SerialWatch, EventsOutsideTheMaskPostNothing)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_CTS));
    com1.send("bytes");
    ASSERT_TRUE(serial->WRITE("bytes"));
    pumpQuietly();
    EXPECT_TRUE(serial->DISABLEEVENTS());
    EXPECT_TRUE(window.notes.empty());
}

TEST_F(SerialWatch, StartsOnceAndStopsWhenOn)
{
    EXPECT_TRUE(serial->DISABLEEVENTS());
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    EXPECT_FALSE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    EXPECT_EQ(serial->ERRORCODE(), "0");
    EXPECT_TRUE(serial->DISABLEEVENTS());
    EXPECT_TRUE(serial->DISABLEEVENTS());
    // Stopped, it posts nothing more; started again, it does.
    com1.send("x");
    pumpQuietly();
    EXPECT_TRUE(window.notes.empty());
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    com1.send("y");
    EXPECT_TRUE(pumpUntil([&] { return window.has(1); }));
}

TEST_F(SerialWatch, CloseStopsTheThreadBeforeTheDeviceGoes)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    EXPECT_TRUE(serial->CLOSE());
    EXPECT_FALSE(serial->ISOPEN());
    com1.send("late");
    pumpQuietly();
    EXPECT_TRUE(window.notes.empty());
    // The events are off with the port.
    ASSERT_TRUE(serial->OPEN("COM1"));
    EXPECT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
}

TEST_F(SerialWatch, DestroyingTheObjectEndsTheThreadFirst)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    serial.reset();
    com1.send("late");
    pumpQuietly();
    EXPECT_TRUE(window.notes.empty());
}

// An idle watch thread blocks in its wait; one that spun would be running
// whenever it is looked at. A look may still find it running on a busy
// machine, where the scheduler is slow to take it off the processor.
TEST_F(SerialWatch, AnIdleThreadSleeps)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    const std::set<std::string> before = threads();
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    com1.send("wake");
    ASSERT_TRUE(pumpUntil([&] { return window.has(1); }));
    ASSERT_TRUE(serial->WRITE("wake"));
    ASSERT_TRUE(pumpUntil([&] { return window.has(4); }));
    std::string watch;
    for (const std::string& thread : threads())
        if (!before.count(thread))
            watch = thread;
    ASSERT_FALSE(watch.empty());
    // Back in its wait after the two events.
    ASSERT_TRUE(pumpUntil([&] { return stateOf(watch) == 'S'; }));
    int sleeping = 0;
    for (int look = 0; look < 20; ++look) {
        sleeping += stateOf(watch) == 'S';
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(sleeping, 17);
    EXPECT_TRUE(serial->DISABLEEVENTS());
}

// A hung-up line wakes the wait as received bytes would, and keeps reporting
// itself readable. The thread ends quietly: a notice would only make the
// window read a dead line. Stopping and closing then find nothing to wait for.
TEST_F(SerialWatch, AHangUpEndsTheThreadWithoutANotice)
{
    ASSERT_TRUE(serial->OPEN("COM1"));
    const std::set<std::string> before = threads();
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR | win::EV_TXEMPTY));
    std::vector<std::string> started;
    for (const std::string& thread : threads())
        if (!before.count(thread))
            started.push_back(thread);
    ASSERT_EQ(started.size(), 1u);
    const std::string watch = started.front();
    ASSERT_TRUE(pumpUntil([&] { return stateOf(watch) == 'S'; }));
    com1.hangUp();
    EXPECT_TRUE(pumpUntil([&] { return !threads().count(watch); }));
    pumpQuietly();
    EXPECT_TRUE(window.notes.empty());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(serial->DISABLEEVENTS());
    EXPECT_TRUE(serial->CLOSE()) << serial->ERRORDESC();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(serial->ISOPEN());
}

TEST_F(SerialWatch, OnAPortThatIsNotOpenTheThreadShowsItsBoxAndEnds)
{
    win::test::ModalScript script;
    script.answer(win::IDOK);
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    ASSERT_TRUE(pumpUntil([&] { return script.calls().size() == 1; }));
    EXPECT_EQ(script.calls()[0].kind, "MessageBoxA");
    EXPECT_EQ(script.calls()[0].text, "SetCommMask failed!");
    EXPECT_EQ(script.calls()[0].caption, "CommWatchProc Error");
    EXPECT_EQ(script.calls()[0].flags, 0u);
    EXPECT_TRUE(serial->DISABLEEVENTS());
    EXPECT_EQ(serial->ERRORCODE(), "0");
}

// Runs `act` on the GUI thread when a call from another thread reaches it,
// before that call runs: the other thread is then waiting for it.
class OnQueuedCall : public QObject {
public:
    explicit OnQueuedCall(std::function<void()> act)
        : m_act(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~OnQueuedCall() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_act && watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            std::exchange(m_act, nullptr)();
        return false;
    }

private:
    std::function<void()> m_act;
};

// The thread's box waits for the GUI thread while the GUI thread waits for
// the thread in DISABLEEVENTS: the join drops the box, and nobody is asked.
TEST_F(SerialWatch, StoppingTheThreadWhileItsBoxWaitsDropsTheBox)
{
    win::test::ModalScript script;
    bool stopped = false;
    const OnQueuedCall stop([&] { stopped = serial->DISABLEEVENTS(); });
    ASSERT_TRUE(serial->ENABLEEVENTS(win::EV_RXCHAR));
    ASSERT_TRUE(pumpUntil([&] { return stopped; }));
    pumpQuietly();
    EXPECT_TRUE(script.calls().empty());
}

} // namespace serial_watch_test
