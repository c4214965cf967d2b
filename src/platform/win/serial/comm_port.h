// A serial device opened for the class library's serial port: the Windows
// communications calls it needs (SetupComm, PurgeComm, SetCommTimeouts,
// GetCommState/SetCommState, overlapped ReadFile/WriteFile with a bounded
// wait, ClearCommError's queue count, SetCommMask and WaitCommEvent) over a
// POSIX terminal device.
//
// - Opened non-blocking, without becoming the controlling terminal, and
//   exclusive twice over: TIOCEXCL keeps out other opens (but root's), and an
//   flock keeps out every program that locks the device, root's too.
// - The line runs raw (no echo, no line editing, no character translation):
//   the bytes written are the bytes sent.
// - The time-outs are deadlines of poll, with Windows' special cases; no wait
//   spins. A deadline past what the clock can hold (a multiplier of MAXDWORD
//   on a long read) is none. Every call returns with no I/O of its own still
//   pending.
// - A write counts what the line sent, as on Windows: it waits until the
//   driver's output queue has run empty. What is still queued when its time
//   is up counts as not written and is dropped, never sent later.
// - Events: the watch thread blocks in WaitCommEvent, an epoll wait on the
//   device and an eventfd. New received bytes wake it edge-triggered (one
//   EV_RXCHAR per arrival, not per unread byte); a write wakes it through the
//   eventfd, and it reports EV_TXEMPTY when the driver's output queue is
//   empty. SetCommMask from the owner's thread ends a wait in progress with
//   no event, as on Windows. Only EV_RXCHAR and EV_TXEMPTY are reported.
// - A line that hangs up (a USB adapter pulled out) fails every read and
//   every wait at once, never as received bytes or as time running out.
//
// Failures set the last error (errno mapped) and return FALSE. The object is
// used by its owner's thread; only SetCommMask and WaitCommEvent may run on
// the watch thread meanwhile. It touches neither Qt nor the layer's state.
#pragma once

#include "win/core/basic_types.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace win {

inline constexpr DWORD MAXDWORD = 0xFFFFFFFF;

// Event mask bits.
inline constexpr DWORD EV_RXCHAR = 0x0001;
inline constexpr DWORD EV_RXFLAG = 0x0002;
inline constexpr DWORD EV_TXEMPTY = 0x0004;
inline constexpr DWORD EV_CTS = 0x0008;
inline constexpr DWORD EV_DSR = 0x0010;
inline constexpr DWORD EV_RLSD = 0x0020;
inline constexpr DWORD EV_BREAK = 0x0040;
inline constexpr DWORD EV_ERR = 0x0080;
inline constexpr DWORD EV_RING = 0x0100;

// PurgeComm flags.
inline constexpr DWORD PURGE_TXABORT = 0x0001;
inline constexpr DWORD PURGE_RXABORT = 0x0002;
inline constexpr DWORD PURGE_TXCLEAR = 0x0004;
inline constexpr DWORD PURGE_RXCLEAR = 0x0008;

// Parity and stop-bit codes of the DCB.
inline constexpr BYTE NOPARITY = 0;
inline constexpr BYTE ODDPARITY = 1;
inline constexpr BYTE EVENPARITY = 2;
inline constexpr BYTE MARKPARITY = 3;
inline constexpr BYTE SPACEPARITY = 4;
inline constexpr BYTE ONESTOPBIT = 0;
inline constexpr BYTE ONE5STOPBITS = 1;
inline constexpr BYTE TWOSTOPBITS = 2;

// In milliseconds, as on Windows.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout = 0;
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
    DWORD WriteTotalTimeoutMultiplier = 0;
    DWORD WriteTotalTimeoutConstant = 0;
};

// The DCB's line fields; the device keeps the rest of its settings.
struct CommLine {
    DWORD BaudRate = 9600;
    BYTE ByteSize = 8;
    BYTE Parity = NOPARITY;
    BYTE StopBits = ONESTOPBIT;
};

// How many bytes the driver of the line `device` holds unsent; FALSE, with
// the last error, when it cannot tell.
using OutputQueueQuery = std::function<BOOL(int device, DWORD& queued)>;
// The driver's own count (TIOCOUTQ). A pseudo-terminal has no output queue:
// its count is always 0.
BOOL lineOutputQueue(int device, DWORD& queued);

class CommPort {
public:
    // Opens the device exclusively and sets it raw; null when that fails (the
    // last error says why: ERROR_SHARING_VIOLATION when another holds it).
    // Writes and the watch learn the output queue from `outputQueue`.
    static std::unique_ptr<CommPort> Open(
        const std::string& device, OutputQueueQuery outputQueue = lineOutputQueue);
    // Closes the device when Close was not called.
    ~CommPort();
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    // The queue sizes are advice, as on Windows: the kernel sizes a
    // terminal's buffers itself. Kept for QueueSizes.
    BOOL SetupComm(DWORD inQueue, DWORD outQueue);
    void QueueSizes(DWORD& inQueue, DWORD& outQueue) const;
    // PURGE_RXCLEAR/RXABORT empty the input queue, PURGE_TXCLEAR/TXABORT the
    // output queue (tcflush). TRUE on a hung-up line, whose queues the kernel
    // has dropped.
    BOOL PurgeComm(DWORD flags);
    BOOL SetCommTimeouts(const COMMTIMEOUTS& timeouts);
    BOOL GetCommTimeouts(COMMTIMEOUTS& timeouts) const;
    // Speeds 110 to 115200 as termios has them, 5 to 8 data bits, the five
    // parities (mark and space with CMSPAR), one or two stop bits; one and a
    // half stop bits, and anything else, fail with ERROR_INVALID_PARAMETER.
    BOOL GetCommState(CommLine& line) const;
    BOOL SetCommState(const CommLine& line);
    // The number of received bytes waiting (FIONREAD).
    BOOL ClearCommError(DWORD& inQueue);

    // Reads up to `count` bytes within the read time-outs; `read` tells how
    // many came. TRUE also when the time-outs ran out first; FALSE when the
    // device failed or hung up (then `read` still counts what came before).
    BOOL ReadFile(char* buffer, std::size_t count, std::size_t& read);
    // Writes `data` and waits until the line has sent it, within the write
    // time-outs and within `limit` at most; `written` tells how many bytes
    // were sent: what the driver did not take, or still held, when the time
    // ran out is dropped. TRUE also when the time ran out first; FALSE when
    // the very first write failed.
    BOOL WriteFile(std::string_view data, std::chrono::milliseconds limit, std::size_t& written);

    // Sets the events that WaitCommEvent reports and ends a wait in
    // progress (it then reports no event). A write whose bytes have all gone
    // is forgotten; one whose bytes the driver still holds is reported as
    // EV_TXEMPTY once they have gone. Any thread.
    BOOL SetCommMask(DWORD mask);
    // Blocks until an event of the mask occurs, the mask changes (TRUE, no
    // event) or the device hangs up or fails (FALSE). FALSE at once when the
    // mask is empty. For the one watch thread.
    BOOL WaitCommEvent(DWORD& events);

    // Closes the device; FALSE when the system reported an error (the
    // descriptor is released all the same). The watch thread must be gone.
    BOOL CloseHandle();

private:
    CommPort(int device, OutputQueueQuery outputQueue);

    int m_device = -1;
    const OutputQueueQuery m_outputQueue;
    int m_wake = -1; // eventfd: ends a wait for a new mask or a write
    int m_events = -1; // epoll set of the device and m_wake
    COMMTIMEOUTS m_timeouts;
    DWORD m_inQueue = 1024;
    DWORD m_outQueue = 1024;
    std::atomic<DWORD> m_mask = 0;
    std::atomic<unsigned> m_maskChanges = 0;
    std::atomic<bool> m_wrote = false;

    void wake();
    // What became of the last write, its flag taken and cleared in one step:
    // none pending, its bytes all gone, or `queued` bytes still in the
    // driver (the flag is set again, to look later); Unknown when the queue
    // cannot be read.
    enum class WriteState { None, Sent, Sending, Unknown };
    WriteState takeWrite(DWORD& queued);
    // How long the line takes to send `queued` bytes at its speed, and a
    // little more: when to look at the queue again. 1 s at most.
    std::chrono::milliseconds sendingTime(DWORD queued) const;
    // Waits until the output queue is empty or `deadline` passes; then drops
    // what is left and gives how many of the last `handed` bytes that was.
    std::size_t unsentAfterDrain(std::size_t handed, std::chrono::steady_clock::time_point deadline);
};

} // namespace win
