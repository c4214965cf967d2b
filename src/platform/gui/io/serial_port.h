// SERIALMT: the class library's serial port. It opens one port by its name
// "COM1" to "COM256" (see win/serial/comm_names.h for where a name leads),
// sets speed, data bits, parity, stop bits, time-outs and queue sizes, reads
// byte strings within the read time-outs (without total time-outs, or with
// totals past what the clock can hold, a READ waits until its bytes are there
// or the line fails), writes them within a second at most, purges, tells how
// many bytes wait, lists the ports that can be opened, and runs a watch thread
// that posts WM_COMMNOTIFY to a window when bytes arrive or the output runs
// empty.
//
// Every operation reports failure as FALSE and leaves an error code
// (`SerialErrorCode`) and a text in the object; none throws or shows a
// message. The object is used from one thread; the watch thread is the only
// other one that touches the port.
//
// Beyond the old class: a name longer than six characters is refused, not
// cut ("COM1000" is no COM100); a failed OPEN leaves no device open; OPEN
// releases a port the object already holds, stopping its watch first; a READ
// asks for at most kReadLimit bytes, and an allocation that fails is the
// "Read MemAlloc" error; a WRITE counts only what the line sent and leaves
// nothing pending when it times out; a hung-up line fails READ and WRITE at
// once, ends the watch thread quietly and still lets CLOSE release it; the
// watch thread is joined, never left running, before anything it uses goes.
#pragma once

#include "gui/io/serial_watch.h"
#include "win/core/basic_types.h"
#include "win/serial/comm_port.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace gui {

// The operation that failed.
enum SerialErrorCode : std::uint16_t {
    SERIAL_NO_ERROR = 0,
    SERIAL_OPEN = 2,
    SERIAL_READ = 3,
    SERIAL_WRITE = 4,
    SERIAL_FLUSH = 5,
    SERIAL_CLOSE = 6,
    SERIAL_EVENTS = 8,
    SERIAL_SETPROTOKOL = 9,
    SERIAL_SETTIMEOUT = 10,
    SERIAL_SETBUFFERSIZE = 11,
};

// The queue size that OPEN and SETBUFFERSIZE ask for when given `size`:
// 1024 for a size below 0, at least 16 otherwise.
win::DWORD serialQueueSize(std::int64_t size);

class SERIALMT {
public:
    // The most one READ asks for.
    static constexpr std::uint32_t kReadLimit = 16u << 20;
    // How long WRITE waits for the driver to take the bytes.
    static constexpr std::chrono::milliseconds kWriteLimit{1000};

    // hWindow receives the watch thread's messages. portSettings names the
    // settings file whose [Serial] section maps port names to devices; empty:
    // the system's own names.
    explicit SERIALMT(win::HWND hWindow = nullptr, std::string portSettings = {});
    // DESTROY.
    ~SERIALMT();
    SERIALMT(const SERIALMT&) = delete;
    SERIALMT& operator=(const SERIALMT&) = delete;

    // The time-outs in milliseconds, taken as 32-bit unsigned numbers; a
    // queue size below 0 is 1024, any other at least 16.
    bool OPEN(std::string cPort = "COM1", std::int64_t nBaud = 9600, std::int64_t nByteSize = 8,
        std::int64_t nParity = 0, std::int64_t nStopBits = 0, std::int64_t nReadInterval = 0,
        std::int64_t nReadMultiplier = 5, std::int64_t nReadConstant = 100, std::int64_t nWriteMultiplier = 5,
        std::int64_t nWriteConstant = 100, std::int64_t nInQueue = 1024, std::int64_t nOutQueue = 1024);
    // Reads nCount bytes (a 32-bit unsigned number) within the read
    // time-outs. TRUE when all came, or none came and nothing failed (cData
    // unchanged then); FALSE with "Read Mem2String" and the bytes that came in
    // cData when fewer came.
    bool READ(std::string& cData, std::int64_t nCount = 1);
    // TRUE when the line sent every byte within a second and the write
    // time-outs; what it had not sent by then is dropped.
    bool WRITE(std::string_view cData);
    bool SETTIMEOUT(std::int64_t nReadInterval = 0, std::int64_t nReadMultiplier = 100,
        std::int64_t nReadConstant = 1000, std::int64_t nWriteMultiplier = 0,
        std::int64_t nWriteConstant = 1000);
    bool SETPROTOKOL(std::int64_t nBaud = 9600, std::int64_t nByteSize = 8, std::int64_t nParity = 0,
        std::int64_t nStopBits = 0);
    bool SETBUFFERSIZE(std::int64_t nInQueue = 1024, std::int64_t nOutQueue = 1024);
    // Empties both queues.
    bool FLUSH();
    // Received bytes waiting; 0 when the port is not open.
    std::size_t PENDING();
    // The names of the ports that open, in ascending order; the object is
    // closed afterwards, its error that of the last OPEN.
    std::vector<std::string> FINDALLPORTS();

    // Starts the watch thread for the events of nMask (EV_RXCHAR, EV_TXEMPTY);
    // FALSE when events are on already (no error) or the thread could not be
    // made ("CreateThread"). On a port that is not open the thread shows
    // "SetCommMask failed!" and ends.
    bool ENABLEEVENTS(win::DWORD nMask);
    // Stops the watch thread and joins it; TRUE when it has ended or events
    // were off, FALSE ("SetCommMask") when the port's mask could not be
    // cleared.
    bool DISABLEEVENTS();

    // Returns the code and the text of the last failure and clears both.
    int GETERROR(std::string& cDesc);
    std::string ERRORCODE() const { return std::to_string(m_errorCode); }
    const std::string& ERRORDESC() const { return m_errorDesc; }
    bool ISOPEN() const { return m_isOpen; }
    bool ISWRITING() const { return m_isWriting; }

    // Stops the watch thread first, then purges and closes; TRUE when not
    // open.
    bool CLOSE();
    // Closes the port and joins the watch thread; the object is not used
    // afterwards but by its destructor.
    void DESTROY();
    void AXIT() { DESTROY(); }

    // The device the open port is, "" when none (for the caller's messages).
    const std::string& DEVICE() const { return m_device; }
    // How the ports opened from now on learn what their driver still holds
    // to send, which WRITE waits for: the driver's own count unless a test
    // sets another (a pseudo-terminal has no output queue).
    void setOutputQueueQuery(win::OutputQueueQuery query) { m_outputQueue = std::move(query); }

private:
    // The block outlives the thread: the thread is joined before the block
    // or the port goes.
    CommWatchBlock m_watchBlock;
    std::jthread m_watch;
    std::unique_ptr<win::CommPort> m_port;
    // Set by an OPEN whose device did not open: the invalid handle that
    // "Port not open" looks for.
    bool m_invalidHandle = false;
    win::HWND m_notifyWindow;
    std::string m_portSettings;
    win::OutputQueueQuery m_outputQueue = win::lineOutputQueue;
    std::string m_device;
    bool m_eventsOn = false;
    bool m_isOpen = false;
    // Read by other threads while WRITE runs.
    std::atomic<bool> m_isWriting = false;
    bool m_destroyed = false;
    std::uint16_t m_errorCode = SERIAL_NO_ERROR;
    std::string m_errorDesc;

    bool fail(SerialErrorCode code, std::string text);
    void clearError();
    void releasePort();
};

} // namespace gui
